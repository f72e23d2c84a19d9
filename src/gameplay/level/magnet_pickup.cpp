/*
 * Draws pickups to the player. Each one joins a shared static registry in Start; the two static
 * attract calls walk that registry and set `attracted` on those in reach, and from then on Update
 * flies them to the player while gameplay is active. Nothing here clears the flag again.
 */
#include "gameplay/level/magnet_pickup.h"

#include "core/game_manager.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kFlightSpeed = 32.0f;  // Units a second.
constexpr int kSegmentSteps = 4;

}  // namespace

void MagnetPickup::Describe(TypeInfo<MagnetPickup>& type) {
  type.Field("attracted", &MagnetPickup::attracted);
}

void MagnetPickup::ResetStatics() {
  Registry.clear();
  // No frame has this number, so the next Start is sure to sweep.
  lastPruneFrame_ = -1;
}

void MagnetPickup::Start() {
  // Objects die only between frames, so one sweep serves all the pickups that start together.
  if (std::exchange(lastPruneFrame_, Time::frameCount()) != Time::frameCount()) {
    // The exchange has already stored this frame's number, so a second Start in the same frame
    // skips the sweep.
    std::erase(Registry, nullptr);
  }
  Registry.push_back(this);
}

void MagnetPickup::Update() {
  if (!attracted || !GameManager::IsGameplayActive()) return;
  transform().SetPosition(Vector3::MoveTowards(transform().position(),
                                               Player::Instance->transform().position(),
                                               kFlightSpeed * Time::deltaTime()));
}

bool MagnetPickup::IsWithin(float radius, Vector3 centre) const {
  return (transform().position() - centre).sqrMagnitude() <= radius * radius;
}

void MagnetPickup::AttractAlongSegment(Vector3 start, Vector3 end, float radius) {
  if (Registry.empty()) return Log::Error("There are no pickups to attract");
  const Vector3 middle = (start + end) * 0.5f;
  // A cheap first test on the distance from the middle. A segment 10 long gives 200, so pickups
  // about 14.1 or more from the middle are skipped.
  const float nearbySquared = 2.0f * (end - start).sqrMagnitude();
  for (const Ref<MagnetPickup>& pickup : Registry) {
    if (!pickup || (pickup->transform().position() - middle).sqrMagnitude() >= nearbySquared) {
      continue;
    }
    for (int step = 0; step <= kSegmentSteps; ++step) {
      const Vector3 point = Vector3::Lerp(start, end, static_cast<float>(step) / kSegmentSteps);
      // Or-ing keeps a hit from an earlier point, or an earlier call, when this point misses.
      pickup->attracted |= pickup->IsWithin(radius, point);
    }
  }
}

void MagnetPickup::AttractInRadius(Vector3 centre, float radius) {
  for (const Ref<MagnetPickup>& pickup : Registry) {
    if (pickup) pickup->attracted |= pickup->IsWithin(radius, centre);
  }
}

}  // namespace hedgelight
