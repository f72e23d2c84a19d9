/*
 * Turns a plain number into an achievement's name and logs it, with or without a range check
 * first.
 */
#include "tools/readouts/achievement_enum_logger.h"

#include "core/achievements/achievement_id.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void AchievementEnumLogger::Describe(TypeInfo<AchievementEnumLogger>& type) {
  type.Hook("LogIfDefined", &AchievementEnumLogger::LogIfDefined)
      .Hook("LogName", &AchievementEnumLogger::LogName);
}

void AchievementEnumLogger::LogIfDefined(int number) {
  // Numbers start at 1, so the count itself is still in range.
  if (number >= 1 && number <= kAchievementCount) LogName(number);
}

void AchievementEnumLogger::LogName(int number) {
  const std::string_view name = ToString(static_cast<AchievementId>(number));
  // An empty name marks a number without one, and the number is logged instead.
  Log::Info("Achievement: {}", name.empty() ? PrintNumber(number) : std::string(name));
}

}  // namespace hedgelight
