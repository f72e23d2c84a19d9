/*
 * Counts the LevelTarget components below the container and finds the one nearest to a point. Both
 * answers come from a fresh walk on each call, with nothing cached, so targets that come or go
 * need not be reported here. Other code reaches the group through Instance, which Awake sets.
 */
#include "gameplay/level/collect_target_group.h"

#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "gameplay/level/level_target.h"

namespace hedgelight {

void CollectTargetGroup::Describe(TypeInfo<CollectTargetGroup>& type) {
  type.Field("container", &CollectTargetGroup::container)
      .Field("hidePointer", &CollectTargetGroup::hidePointer);
}

void CollectTargetGroup::Awake() {
  Instance = this;
  Log::Error("{} holds the level's targets", name());
}

void CollectTargetGroup::OnDestroy() {
  // Clears Instance only while it names this group, so that another group that woke in the
  // meantime stays registered.
  if (Instance == this) Instance = {};
}

int CollectTargetGroup::RemainingTargets() const {
  int count = 0;
  if (container) container->gameObject().ForEachInChildren<LevelTarget>([&](auto&) { ++count; });
  return count;
}

Vector3 CollectTargetGroup::NearestTargetPosition(Vector3 from) const {
  Vector3 nearest = transform().position();
  if (!container) return nearest;
  float best = Mathf::Infinity;
  container->gameObject().ForEachInChildren<LevelTarget>([&](const LevelTarget& target) {
    const Vector3 position = target.transform().position();
    // Squared distances sort like real ones and need no square root. On a tie, the target found
    // first stays.
    const float distance = (position - from).sqrMagnitude();
    if (distance >= best) return;
    best = distance;
    nearest = position;
  });
  return nearest;
}

}  // namespace hedgelight
