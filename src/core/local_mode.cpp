/*
 * Puts platform questions to the online services singleton, testing for local mode first in both
 * pad queries so that a desktop gets false without its input device being asked.
 */
#include "core/local_mode.h"

#include "platform/online_services_manager.h"

namespace hedgelight {

bool IsLocalMode() { return OnlineServicesManager::Instance()->PlatformInfo->IsLocalMode(); }

bool IsConsoleButtonHeld(int button) {
  return !IsLocalMode() && OnlineServicesManager::Instance()->InputDevice->IsPadButtonHeld(button);
}

bool WasConsoleButtonPressed(int button) {
  return !IsLocalMode() &&
         OnlineServicesManager::Instance()->InputDevice->IsPadButtonPressed(button);
}

}  // namespace hedgelight
