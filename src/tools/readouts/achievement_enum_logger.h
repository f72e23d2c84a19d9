#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Writes the names of achievements to the log. A component only so that events can call it.
class AchievementEnumLogger : public Component {
 public:
  /// Only for 1 up to the number of achievements.
  static void LogIfDefined(int number);
  /// A number that has no name is written as it is.
  static void LogName(int number);

  static void Describe(TypeInfo<AchievementEnumLogger>& type);
};

}  // namespace hedgelight
