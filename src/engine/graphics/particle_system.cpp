/*
 * Emits, moves and draws short-lived sprites. Starting only marks the system; `LateUpdate` then
 * begins the emission, prewarms if asked to, and advances the simulation by the frame's time. Once
 * emission ends, the particles already out live on until their time is up. `Prepare` projects the
 * living particles into a list of quads and colours, which `Draw` then paints, so the two have to
 * run in that order. Particles are kept in world or local space, and birth, movement and
 * projection must agree on which.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/painter.h"
#include "engine/host/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

// Without a shortest cycle, a duration of zero would keep the loop in `RunEmitter` from ever using
// up its time.
constexpr float kShortestCycle = 0.01f;
constexpr int kPrewarmSteps = 60;
constexpr float kLongestPrewarmSeconds = 120;
constexpr int kMostParticles = 10000;

// Spreads the steps evenly over a life of 0 to 1. With three steps, life 0.75 falls at place 1.5,
// halfway between the second and the third. At life 1 the upper index is held at the last step.
template <class T>
T AtLife(const std::vector<T>& steps, float life, T neutral, T (*lerp)(T, T, float)) {
  if (steps.empty()) return neutral;
  const float place = life * (steps.size() - 1);
  const std::size_t before = Mathf::FloorToInt(place);
  return lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - before);
}

float Factor(const std::vector<float>& steps, float life) {
  return AtLife(steps, life, 1.0f, Mathf::Lerp);
}

Vector3 Heading(float degrees) {
  return {Mathf::Cos(degrees * Mathf::Deg2Rad), Mathf::Sin(degrees * Mathf::Deg2Rad), 0};
}

}  // namespace

void ParticleBurst::Describe(TypeInfo<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Field("sprite", &ParticleSystem::sprite)
      .Field("additive", &ParticleSystem::additive)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("loop", &ParticleSystem::loop)
      .Field("prewarm", &ParticleSystem::prewarm)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("duration", &ParticleSystem::duration)
      .Field("rate", &ParticleSystem::rate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("boxSize", &ParticleSystem::boxSize)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("lifeSeconds", &ParticleSystem::lifeSeconds)
      .Field("speed", &ParticleSystem::speed)
      .Field("rotation", &ParticleSystem::rotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("acceleration", &ParticleSystem::acceleration)
      .Field("drag", &ParticleSystem::drag)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startSizeX", &ParticleSystem::startSizeX)
      .Field("startSizeY", &ParticleSystem::startSizeY)
      .Field("sizeVariation", &ParticleSystem::sizeVariation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
      .Hook("Play", &ParticleSystem::Play)
      .Hook("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  gameObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

// Ends emission only; particles already out keep moving and age away.
void ParticleSystem::Stop() {
  gameObject().ForEachInChildren<ParticleSystem>(
      [](ParticleSystem& system) { system.state_ = State::Stopped; });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  random_ = RandomStream(Graphics::Get().NextEffectSeed());
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Unlike `Stop`, this also removes the living particles, so none reappear when it is enabled
  // again.
  state_ = State::Stopped;
  particles_.clear();
}

// Late, so that particles are born where this frame's updates have put the emitter.
void ParticleSystem::LateUpdate() {
  // Prewarming runs the effect ahead by the longest lifetime in equal steps: 6 seconds make 60
  // steps of 0.1.
  if (state_ == State::Starting) {
    state_ = State::Emitting;
    for (int step = 0; prewarm && step < kPrewarmSteps; ++step) {
      Simulate(std::min(lifeSeconds.y, kLongestPrewarmSeconds) / kPrewarmSteps);
    }
  }
  Simulate(Time::deltaTime());
}

void ParticleSystem::Begin() {
  // A system that is emitting is left alone. One that is finishing or stopped starts a new cycle
  // and keeps the particles it still has.
  if (!isActiveAndEnabled() || state_ == State::Emitting) return;
  state_ = State::Starting;
  cycleTime_ = 0;
  owed_ = 0;
  // Limits the field itself, since it sizes the reservation here and caps `Emit` later.
  maxParticles = std::clamp(maxParticles, 0, kMostParticles);
  particles_.reserve(maxParticles);
}

void ParticleSystem::Simulate(float seconds) {
  // Moving comes first, so that particles born in this step are not aged by it.
  if (!particles_.empty()) MoveParticles(seconds);
  if (state_ == State::Emitting) RunEmitter(seconds);
  if (state_ == State::Finishing && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::MoveParticles(float seconds) {
  Vector3 push = ToVector3(acceleration * seconds);
  // The acceleration is given in the emitter's own axes, but these velocities are in the world's.
  if (worldSpace) push = transform().TransformVector(push);
  // Clamped so that strong drag halts a particle instead of reversing it: a drag of 3 over half a
  // second gives 0, not -0.5.
  const float kept = Mathf::Clamp01(1 - drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + push) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  const float cycle = std::max(duration, kShortestCycle);
  while (seconds > 0) {
    // Goes no further than the end of the cycle. With 0.1 seconds left of it and 0.3 to run, this
    // takes 0.1 and leaves 0.2 to the next cycle.
    const float step = std::clamp(cycle - cycleTime_, 0.0f, seconds);
    for (const ParticleBurst& burst : bursts) {
      // The end is left out, so a burst on the border of two steps fires once. One timed at or
      // after the cycle's end does not fire.
      if (burst.time >= cycleTime_ && burst.time < cycleTime_ + step) Emit(burst.count);
    }
    // Carries fractions over: 2.5 owed emits two and keeps 0.5. Whole particles refused by the cap
    // are forgotten, not saved up.
    owed_ += rate * step;
    Emit(Mathf::FloorToInt(owed_));
    owed_ -= Mathf::Floor(owed_);

    cycleTime_ += step;
    // The comparison is exact because `std::clamp` hands back `seconds` itself when the cycle has
    // room for it.
    if (step == seconds) return;
    seconds -= step;
    cycleTime_ = 0;
    if (!loop) {
      state_ = State::Finishing;
      return;
    }
  }
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && particleCount() < maxParticles; --count) {
    // Picked first, because rings and spheres place the particle along its heading.
    const Vector3 heading = PickDirection();
    Particle particle{.position = PickPosition(heading),
                      .velocity = heading * Pick(speed),
                      .lifetime = Pick(lifeSeconds),
                      .scale = 1 - sizeVariation * random_.value(),
                      .rotation = Pick(rotation),
                      .spin = Pick(spin)};
    // Converted once, at birth, so the particle no longer follows the emitter. Local ones are
    // converted in `Prepare` instead.
    if (worldSpace) {
      particle.position = transform().TransformPoint(particle.position);
      particle.velocity = transform().TransformVector(particle.velocity);
    }
    particles_.push_back(particle);
  }
}

Vector3 ParticleSystem::PickDirection() {
  const Vector3 flat = Heading(direction + Pick({-spread / 2, spread / 2}));
  if (shape != EmitterShape::Sphere) return flat;
  // An evenly picked height covers a sphere evenly, provided the spread is a full 360 degrees. The
  // root shrinks the flat part so that the length stays 1.
  const float z = Pick({-1, 1});
  return flat * Mathf::Sqrt(1 - z * z) + Vector3::forward * z;
}

Vector3 ParticleSystem::PickPosition(Vector3 heading) {
  switch (shape) {
    case EmitterShape::Point:
      break;
    case EmitterShape::Circle: {
      // The root keeps the middle from being crowded: a quarter of the particles fall within half
      // the radius, which holds a quarter of the area.
      const float distance = radius * Mathf::Sqrt(random_.value());
      return Heading(Pick({0, 360})) * distance;
    }
    case EmitterShape::Ring:
    case EmitterShape::Sphere:
      return heading * radius;
    case EmitterShape::Box:
      return {Pick({-boxSize.x, boxSize.x}) / 2, Pick({-boxSize.y, boxSize.y}) / 2, 0};
  }
  return Vector3::zero;
}

Vector2 ParticleSystem::baseSize() const {
  const Vector2 own = picture().size();
  // Without both explicit sides, the picture keeps its proportions and its sides average
  // `startSize`: 30 by 10 at size 2 becomes 3 by 1.
  const Vector2 size = startSizeX > 0 && startSizeY > 0 ? Vector2{startSizeX, startSizeY}
                                                        : own * (2 * startSize / (own.x + own.y));
  return Vector2::Scale(size, ToVector2(transform().localScale()));
}

std::optional<Rect> ParticleSystem::Prepare(const Projection& view) {
  if (particles_.empty()) return std::nullopt;
  const Matrix4x4 toWorld = worldSpace ? Matrix4x4::identity : LocalToWorld(transform());
  const Vector2 size = baseSize();
  placed_.clear();
  placed_.reserve(particles_.capacity());
  for (const Particle& particle : particles_) {
    const float life = Mathf::InverseLerp(0, particle.lifetime, particle.age);
    const std::optional<Quad> quad =
        view.ToScreen(view.Facing(toWorld.MultiplyPoint(particle.position), particle.rotation),
                      picture().AroundPivot(size * particle.scale * Factor(sizeOverLife, life)));
    // A particle that cannot be projected is left out of this frame but goes on living.
    if (!quad) continue;
    Color color = startColor * AtLife(colorOverLife, life, Color::white, Color::Lerp);
    color.a *= Factor(alphaOverLife, life);
    placed_.push_back({*quad, color});
  }
  if (placed_.empty()) return std::nullopt;
  // Answers with the whole screen instead of working out the particles' own bounds.
  return view.screenRect();
}

void ParticleSystem::Draw(Painter& painter) {
  // Set in both cases, because the painter keeps the mode of whatever was drawn before.
  painter.SetBlendMode(additive ? BlendMode::Additive : BlendMode::Alpha);
  for (const auto& [quad, color] : placed_) painter.DrawSprite(picture(), quad, color);
}

}  // namespace hedgelight
