/*
 * Keeps the enabled instances in a static list, which they join in OnEnable and leave in
 * OnDisable, and fires the event of one picked at random.
 */
#include "gameplay/mechanics/random_event_pool.h"

#include "engine/scene/random_pick.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void RandomEventPool::Describe(TypeInfo<RandomEventPool>& type) {
  type.Field("onPicked", &RandomEventPool::onPicked)
      .Hook("FireRandom", &RandomEventPool::FireRandom);
}

void RandomEventPool::FireRandom() {
  if (!members.empty()) PickAtRandom(members)->onPicked.Invoke();
}

void RandomEventPool::OnDisable() { std::erase(members, Ref<RandomEventPool>(this)); }

}  // namespace hedgelight
