#pragma once

#include <bitset>
#include <string_view>

#include "core/achievements/achievement_id.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class JsonView;

/// Where the game asks for achievements. Each scene has its own, which sends an achievement at
/// most once: to Steam on a desktop, else to the platform. It also awards those that follow from
/// the save as it was when the scene began.
class AchievementManager : public Component {
 public:
  static inline Ref<AchievementManager> Instance;

  bool debugDump = false;  ///< Logs what Steam says of every achievement, on waking.
  Event<> onUnlocked;      ///< Once for each achievement that this manager sends.

  /// These two act on `Instance`.
  static void Unlock(AchievementId id) { Unlock(NamesOf(id).apiName); }
  static void Unlock(std::string_view name) { Instance->UnlockByName(name); }
  /// Throws `std::invalid_argument` for a name that is no achievement's. One that is refused is
  /// not sent again.
  void UnlockByName(std::string_view name);

  /// False when Steam does not answer.
  static bool IsAchieved(std::string_view apiName);
  /// How many achievements of a group Steam reports as achieved.
  static int CountUnlocked(int group);
  /// -1 when Steam cannot read it.
  static int GetStatInt(std::string_view stat);
  static void StoreStats();

  /// The total that the latest progress check counted.
  int attempts() const { return attempts_; }

  static void Describe(TypeInfo<AchievementManager>& type);

  void Awake() override;

 private:
  Routine AchievementProgressRoutine();
  void CheckAttempts(const JsonView& save);

  std::bitset<kAchievementCount> unlocked_;
  int attempts_ = 0;
};

}  // namespace hedgelight
