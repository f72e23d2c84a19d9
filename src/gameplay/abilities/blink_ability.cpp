/*
 * Adds aiming to a charged ability: the first accepted press arms it and shows the marker, and the
 * second triggers the jump. While the charge is ready, Update keeps the marker on the point that
 * FindTarget picks, and Activate teleports the player to the marker. The base class runs the
 * charge, while the armed flag kept here decides what a press means.
 */
#include "gameplay/abilities/blink_ability.h"

#include "core/game_manager.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr int kRangeSteps = 8;
constexpr float kProbeHeight = 0.15f;
constexpr float kProbeRadius = 0.001f;
constexpr float kPullRadius = 1.5f;

}  // namespace

void BlinkAbility::Describe(TypeInfo<BlinkAbility>& type) {
  type.Base<ChargeAbility>()
      .Field("player", &BlinkAbility::player)
      .Required("marker", &BlinkAbility::marker)
      .Required("particles", &BlinkAbility::particles)
      .Required("arrival", &BlinkAbility::arrival)
      .Field("obstacleMask", &BlinkAbility::obstacleMask);
}

void BlinkAbility::Start() {
  ChargeAbility::Start();
  particles->gameObject().SetActive(false);
  arrival->SetActive(false);
}

void BlinkAbility::Update() {
  ChargeAbility::Update();
  if (ready) marker->SetPosition(FindTarget());
  // Leaving gameplay drops the aim, so the next press afterwards aims again instead of firing.
  if (!GameManager::IsGameplayActive()) armed = false;
  marker->gameObject().SetActive(armed);
}

void BlinkAbility::Use() {
  if (!CanActivate()) return onRefused.Invoke();
  if (armed) return Trigger();
  armed = true;
}

Vector3 BlinkAbility::FindTarget() {
  const Vector3 here = transform().position();
  const Vector3 reach = player->motor->facing->transform().up() * settings().value;
  // Tries the far end first. With a value of 4 the candidates lie 4, 3.5, 3 and so on down to 0.5
  // units away, and the first free one wins.
  for (int step = kRangeSteps; step > 0; --step) {
    target = here + reach * (static_cast<float>(step) / kRangeSteps);
    if (CanLandAt(target)) return target;
  }
  return target = here;
}

bool BlinkAbility::CanLandAt(Vector3 point) const {
  const Vector3 probe = point + Vector3::up * kProbeHeight;
  // No obstacle may cover the landing point itself, not even a passable one.
  if (!Physics::OverlapSphere(probe, kProbeRadius, obstacleMask).empty()) return false;

  const Vector3 here = transform().position();
  const Vector3 way = point - here;
  // Looks at every hit, since a passable obstacle in front could otherwise hide a solid one behind
  // it.
  for (const RaycastHit& hit : Physics::RaycastAll(here, way, way.magnitude(), obstacleMask)) {
    if (hit.collider->name().find(kPassableMark) == std::string::npos) return false;
  }
  return true;
}

void BlinkAbility::Activate() {
  particles->gameObject().Restart();
  particles->Play();

  // Kept from before the teleport, because the particles and the pickup sweep both need the point
  // of departure.
  const Vector3 start = transform().position();
  marker->gameObject().SetActive(false);
  FindTarget();
  player->motor->Teleport(*marker);

  arrival->Restart();
  particles->transform().SetPosition(start);
  armed = false;
  MagnetPickup::AttractAlongSegment(start, transform().position(), kPullRadius);
}

}  // namespace hedgelight
