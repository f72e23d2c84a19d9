/*
 * Three independent movers that set their own transform at each update: two add a turn scaled by
 * the frame time, and one works out its place from the clock.
 */
#include "tools/showcase/movers.h"

#include "engine/host/time.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kSpinSpeed = 7.0f;   // Degrees a second.
constexpr float kSlideSpeed = 2.0f;  // Units a second.
constexpr float kSlideReach = 7.0f;

}  // namespace

void Spinner::Describe(TypeInfo<Spinner>& type) {
  type.Field("spinning", &Spinner::spinning).Hook("Resume", &Spinner::Resume);
}

void Spinner::Update() {
  if (spinning) transform().Rotate({0.0f, kSpinSpeed * Time::deltaTime(), 0.0f});
}

void Orbiter::Describe(TypeInfo<Orbiter>& type) {
  type.Field("orbitSpeed", &Orbiter::orbitSpeed).Field("orbitCentre", &Orbiter::orbitCentre);
}

void Orbiter::Update() {
  const Quaternion turn = Quaternion::AngleAxis(orbitSpeed * Time::deltaTime(), Vector3::up);
  // The radius is whatever distance the object has now, so placing it elsewhere changes its orbit.
  transform().SetPosition(orbitCentre + turn * (transform().position() - orbitCentre));
  // Normalized because rounding errors would otherwise build up over many small turns.
  transform().SetRotation((turn * transform().rotation()).normalized());
}

void PingPongX::Update() {
  Vector3 position = transform().position();
  // Starts at -7, reaches 7 after 7 seconds and is back after 14.
  position.x = Mathf::PingPong(kSlideSpeed * Time::time(), 2 * kSlideReach) - kSlideReach;
  transform().SetPosition(position);
}

}  // namespace hedgelight
