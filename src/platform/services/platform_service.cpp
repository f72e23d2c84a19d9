/*
 * Switches a service's state, logs it and signals real changes.
 */
#include "platform/services/platform_service.h"

#include "engine/host/log.h"

namespace hedgelight {

void PlatformService::SetEnabled(std::string_view name, bool enabled) {
  // The exchange stores the new state first, so the log line and the handlers see it.
  const bool wasEnabled = enabled_.exchange(enabled);
  Log::Info("{}", DescribeState(name));
  if (enabled != wasEnabled) (enabled ? Enabled : Disabled).Emit();
}

std::string PlatformService::DescribeState(std::string_view name) const {
  return Format("{} enabled: {}", name, TrueOrFalse(enabled_));
}

}  // namespace hedgelight
