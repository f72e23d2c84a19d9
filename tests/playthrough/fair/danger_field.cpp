#include "playthrough/fair/danger_field.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"

namespace hedgelight {
namespace {

/// Nobody walks that close to a character, whichever way it looks, and the further off the
/// quicker it goes: a walker may turn round at its next waypoint in this long.
constexpr float kPersonalSpace = 1.8f;
constexpr float kTurnSeconds = 0.5f;
/// A chaser sees all round, and nobody lets one come nearer than this.
constexpr float kChaserSpace = 3.0f;
/// A lurker that has been heard comes up and bites this far round.
constexpr float kLurkerSpace = 3.5f;
/// Nobody steps nearer than this to a place where a character out of sight may be.
constexpr float kHauntSpace = 2.4f;
/// A warning ring or a pike's teeth may close a little wider than they are drawn.
constexpr float kHazardMargin = 0.6f;
/// Added to a cone all round, since a character may turn at its next waypoint.
constexpr float kConeMargin = 1.2f;
constexpr float kAngleMargin = 20.0f;
/// Nobody trusts a character to keep going straight for longer than this.
constexpr float kMostForesightSeconds = 1.5f;
/// Units a second. Slower than this, a character has sat down.
constexpr float kStillSpeed = 0.2f;

float Flat(Vector3 v) { return Vector2{v.x, v.z}.magnitude(); }

bool IsWallBetween(Vector3 from, Vector3 to) {
  return Physics::Linecast(from, to, LayerMask::Only(Layers::NameToLayer("Wall"))).has_value();
}

}  // namespace

DangerField::DangerField(Memory memory, float now, float caution)
    : memory_(std::move(memory)), now_(now), caution_(caution) {
  // A frozen character, and a lurker that shows only its fin, can neither see nor catch.
  std::erase_if(memory_.characters,
                [](const Sighting& one) { return one.frozen || (!one.senses && !one.stirring); });
}

Vector3 DangerField::Foresee(const Sighting& character, float seconds) const {
  const float ahead = Mathf::Min(now_ - character.seenAt + seconds, kMostForesightSeconds);
  return character.position + character.velocity * ahead;
}

bool DangerField::CouldSpot(const Sighting& character, Vector3 from, Vector3 point) const {
  const Vector3 offset{point.x - from.x, 0.0f, point.z - from.z};
  const float distance = Flat(offset);
  if (!character.senses) return distance < kLurkerSpace;
  const float turn = character.velocity.magnitude() * kTurnSeconds * caution_;
  if (distance < kPersonalSpace + turn) return true;
  if (character.chasing) {
    if (distance < kChaserSpace) return true;
    if (distance > character.reach + kConeMargin * caution_) return false;
    return !IsWallBetween(from, point);
  }
  if (distance > character.reach + kConeMargin * caution_) return false;
  const float halfAngle = character.halfAngle + kAngleMargin * caution_;
  if (Vector3::Angle(character.facing, offset) > halfAngle) return false;
  return !IsWallBetween(from, point);
}

bool DangerField::IsSafe(Vector3 point, float seconds) const {
  for (const Hazard& hazard : memory_.hazards) {
    if (Flat(point - hazard.centre) < hazard.radius + kHazardMargin) return false;
  }
  for (const Vector3 haunt : memory_.haunts) {
    if (Flat(point - haunt) < kHauntSpace) return false;
  }
  return std::ranges::none_of(memory_.characters, [&](const Sighting& character) {
    return CouldSpot(character, Foresee(character, seconds), point) ||
           CouldSpot(character, character.position, point);
  });
}

float DangerField::Threat(Vector3 point) const {
  float threat = 0.0f;
  for (const Sighting& character : memory_.characters) {
    const float distance = Flat(point - Foresee(character, 0.0f));
    threat += Mathf::Max(0.0f, character.reach + kConeMargin - distance);
  }
  for (const Vector3 haunt : memory_.haunts) {
    threat += Mathf::Max(0.0f, kHauntSpace - Flat(point - haunt));
  }
  for (const Hazard& hazard : memory_.hazards) {
    threat += Mathf::Max(0.0f, hazard.radius + kConeMargin - Flat(point - hazard.centre));
  }
  return threat;
}

bool DangerField::IsWarned(Vector3 point, float within) const {
  return std::ranges::any_of(memory_.hazards, [&](const Hazard& hazard) {
    return Flat(point - hazard.centre) < hazard.radius + within;
  });
}

bool DangerField::ChasersSitOff(Vector3 point, float beyond) const {
  return std::ranges::all_of(memory_.characters, [&](const Sighting& one) {
    return !one.chasing ||
           (Flat(one.velocity) < kStillSpeed && Flat(point - one.position) > beyond);
  });
}

bool DangerField::IsChased() const {
  return std::ranges::any_of(memory_.characters, [](const Sighting& one) { return one.chasing; });
}

}  // namespace hedgelight
