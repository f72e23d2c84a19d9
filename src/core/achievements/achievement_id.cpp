/*
 * Keeps the names of the achievements in one constant table and looks them up by id or by name.
 * Each lookup scans the table from the top, and the names it hands out are views of static text,
 * so they stay valid for the whole run.
 */
#include "core/achievements/achievement_id.h"

#include <algorithm>
#include <stdexcept>

namespace hedgelight {
namespace {

using enum AchievementId;

constexpr AchievementNames kTable[] = {
    {AllAchievements, "Set1_AllAchievements", "all_achievements", "Keeper of the Garden"},
    {LevelOnePerfect, "Set1_LevelOnePerfect", "level_one_perfect", "First Light"},
    {LevelTwoPerfect, "Set1_LevelTwoPerfect", "level_two_perfect", "Second Glow"},
    {LevelThreePerfect, "Set1_LevelThreePerfect", "level_three_perfect", "Third Flame"},
    {LevelFourPerfect, "Set1_LevelFourPerfect", "level_four_perfect", "Fourth Beacon"},
    {FirstFourCleared, "Set1_FirstFourCleared", "first_four_cleared", "Through the Hedges"},
    {FourHighlights, "Set1_FourHighlights", "four_highlights", "Bright Spots"},
    {SkinChosen, "Set1_SkinChosen", "skin_chosen", "A New Coat"},
    {ReservedA, "Set1_ReservedA", "reserved_a", "Under a Leaf"},
    {ReservedB, "Set1_ReservedB", "reserved_b", "Behind a Stone"},
    {ReservedC, "Set1_ReservedC", "reserved_c", "Beneath the Pond"},
    {IdleWithSkin, "Set1_IdleWithSkin", "idle_with_skin", "Forty Winks"},
    {ShopPurchase, "Set1_ShopPurchase", "shop_purchase", "Valued Customer"},
    {CounterReached, "Set1_CounterReached", "counter_reached", "Again and Again"},
    {TenAttempts, "Set1_TenAttempts", "ten_attempts", "Undaunted"},
    {TrackPlayed, "Set1_TrackPlayed", "track_played", "Evening Song"},
};
// Fails the build when a row is missing. It compares only the counts, so a repeated id would
// compile, and Find would return its first row.
static_assert(std::size(kTable) == kAchievementCount);

const AchievementNames* Find(AchievementId id) {
  const auto* found = std::ranges::find(kTable, id, &AchievementNames::id);
  return found == std::end(kTable) ? nullptr : found;
}

// "Set1_SkinChosen" becomes "SkinChosen". Without an underscore, find returns npos, adding 1 wraps
// to 0, and the whole name is kept.
std::string_view WithoutGroup(std::string_view apiName) {
  return apiName.substr(apiName.find('_') + 1);
}

}  // namespace

std::span<const AchievementNames> AchievementTable() { return kTable; }

// Throws for an id outside the table, where ToString returns an empty text.
const AchievementNames& NamesOf(AchievementId id) {
  const AchievementNames* names = Find(id);
  if (!names) throw std::out_of_range("no achievement has this number");
  return *names;
}

std::string_view ToString(AchievementId id) {
  const AchievementNames* names = Find(id);
  return names ? WithoutGroup(names->apiName) : "";
}

std::optional<AchievementId> FindAchievement(std::string_view name) {
  for (const AchievementNames& names : kTable) {
    // Accepts "Set1_TrackPlayed" and "TrackPlayed" in exactly this case, but not "track_played" or
    // the title.
    if (name == names.apiName || name == WithoutGroup(names.apiName)) return names.id;
  }
  return std::nullopt;
}

}  // namespace hedgelight
