#include "core/local_mode.h"

#include "platform/online_services_manager.h"

namespace hedgelight {

bool IsLocalMode() { return OnlineServicesManager::Instance()->PlatformInfo->IsLocalMode(); }

}  // namespace hedgelight
