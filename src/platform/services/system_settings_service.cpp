/*
 * Turns the two settings into names, for the log and for the service's description.
 */
#include "platform/services/system_settings_service.h"

#include "engine/host/log.h"
#include "platform/services/enum_name.h"

namespace hedgelight {

std::string_view ToString(SystemSettingA setting) {
  // Names are matched by position, so the list must follow the enum's order, with "Unknown" first.
  return EnumName(setting, {"Unknown", "Americas", "Europe", "Asia"});
}

std::string_view ToString(SystemSettingB setting) {
  return EnumName(setting, {"Unknown", "ConfirmSouth", "ConfirmEast"});
}

void SystemSettingsService::LogSettings() const {
  Log::Info("System settings: {}, {}", SettingA, SettingB);
}

std::string SystemSettingsService::Describe() const {
  return Format("{}, {}, {}", DescribeState(kName), SettingA, SettingB);
}

}  // namespace hedgelight
