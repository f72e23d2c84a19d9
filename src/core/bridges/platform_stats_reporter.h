#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace hedgelight {

/// Reports the signed-in user's stats to a platform that keeps them.
class PlatformStatsReporter : public Component {
 public:
  static constexpr std::string_view kNewGameStat = "games_started";
  /// How many of the first four levels are still to be cleared.
  static constexpr std::string_view kFirstLevelsLeftStat = "first_levels_left";

  /// Adds one to the stat.
  void ReportStat(std::string_view stat);
  void SetStatValue(std::string_view stat, int value);

  static void Describe(TypeInfo<PlatformStatsReporter>& type);
};

}  // namespace hedgelight
