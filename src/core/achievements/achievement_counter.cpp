/*
 * Counts calls to a hook and, from the threshold on, unlocks an achievement and invokes an event.
 */
#include "core/achievements/achievement_counter.h"

#include "core/achievements/achievement_manager.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void AchievementCounter::Describe(TypeInfo<AchievementCounter>& type) {
  type.Field("count", &AchievementCounter::count)
      .Field("threshold", &AchievementCounter::threshold)
      .Field("onReached", &AchievementCounter::onReached)
      .Hook("Count", &AchievementCounter::Count);
}

void AchievementCounter::Count() {
  // A disabled counter returns before counting. With a threshold of 3, the third call is the first
  // to pass.
  if (!enabled() || ++count < threshold) return;
  AchievementManager::Unlock(AchievementId::CounterReached);
  onReached.Invoke();
}

}  // namespace hedgelight
