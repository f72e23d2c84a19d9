#pragma once

#include <memory>

#include "platform/services/platform_service.h"

namespace hedgelight {

/// The region that the system is set to.
enum class SystemSettingA { Unknown, Americas, Europe, Asia };
/// Which face button the system confirms with.
enum class SystemSettingB { Unknown, ConfirmSouth, ConfirmEast };

std::string_view ToString(SystemSettingA setting);
std::string_view ToString(SystemSettingB setting);

/// Two of the platform's own settings, read once as the service is enabled.
class SystemSettingsService : public PlatformService {
 public:
  static constexpr int kId = 6;
  static constexpr std::string_view kName = "System settings";
  static std::unique_ptr<SystemSettingsService> Create();

  SystemSettingA SettingA = SystemSettingA::Unknown;
  SystemSettingB SettingB = SystemSettingB::Unknown;

  void LogSettings() const;
  std::string Describe() const override;

 protected:
  virtual SystemSettingA ReadSettingA() const { return SystemSettingA::Unknown; }
  virtual SystemSettingB ReadSettingB() const { return SystemSettingB::Unknown; }
};

}  // namespace hedgelight
