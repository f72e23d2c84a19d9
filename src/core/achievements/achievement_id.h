#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace hedgelight {

enum class AchievementId {
  LevelOnePerfect,
  LevelTwoPerfect,
  LevelThreePerfect,
  LevelFourPerfect,
  FirstFourCleared,
  FourHighlights,
  SkinChosen,
  ReservedA,
  ReservedB,
  ReservedC,
  IdleWithSkin,
  ShopPurchase,
  CounterReached,
  TenAttempts,
  TrackPlayed,
  AllAchievements,
};

inline constexpr int kAchievementCount = static_cast<int>(AchievementId::AllAchievements) + 1;

using AchievementCallback = std::function<void(AchievementId)>;

/// An achievement is in group n if its API name holds this text followed by n.
inline constexpr std::string_view kAchievementGroupText = "Set";

/// What one achievement is called, and by whom.
struct AchievementNames {
  AchievementId id;
  std::string_view apiName;     ///< For Steam: the group, an underscore and the enumerator's name.
  std::string_view platformId;  ///< For the platform's achievement service.
  std::string_view title;       ///< Stands in until Steam supplies the display name.
};

/// Every achievement, starting with the one for earning the rest.
std::span<const AchievementNames> AchievementTable();

/// Throws `std::out_of_range` for a number that is no achievement.
const AchievementNames& NamesOf(AchievementId id);

/// The enumerator's name, or an empty text for a number that is no achievement.
std::string_view ToString(AchievementId id);

/// Takes an API name, with or without its group.
std::optional<AchievementId> FindAchievement(std::string_view name);

}  // namespace hedgelight
