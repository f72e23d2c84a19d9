/*
 * Gives platform kinds their names and reports the current one in log and status lines.
 */
#include "platform/services/platform_info_service.h"

#include "engine/host/log.h"
#include "platform/services/enum_name.h"

namespace hedgelight {

std::string_view ToString(PlatformKind kind) {
  // The position is the enumerator's number, so 9 is "console_b_next" and 13 would be "?".
  // Changing a name also changes the configuration file that is looked for.
  return EnumName(kind, {"unknown", "pc", "console_a", "console_a_slim", "console_a_plus",
                         "console_a_next", "console_b", "console_b_slim", "console_b_plus",
                         "console_b_next", "console_b_next_plus", "handheld", "handheld_docked"});
}

void PlatformInfoService::LogKind() const { Log::Info("Platform kind: {}", CurrentKind); }

std::string PlatformInfoService::Describe() const {
  return Format("{}, kind: {}", DescribeState(kName), CurrentKind);
}

}  // namespace hedgelight
