/*
 * Owns the shared manager behind a mutex and passes start, tick and stop to its services in one
 * fixed order. That order also gives the services their ids.
 */
#include "platform/online_services_manager.h"

#include <mutex>
#include <utility>

#include "engine/host/log.h"

namespace hedgelight {
namespace {

std::mutex instanceMutex;
std::shared_ptr<OnlineServicesManager> instance;

std::shared_ptr<OnlineServicesManager> TakeInstance() {
  const std::lock_guard lock(instanceMutex);
  // Handing the pointer out means the manager is destroyed by the caller, after the lock is
  // released.
  return std::exchange(instance, nullptr);
}

}  // namespace

std::shared_ptr<OnlineServicesManager> OnlineServicesManager::Instance() {
  const std::lock_guard lock(instanceMutex);
  if (!instance) instance.reset(new OnlineServicesManager);
  return instance;
}

void OnlineServicesManager::ResetStatics() { TakeInstance(); }

OnlineServicesManager::OnlineServicesManager() {
  int id = 0;
  // Ids run from 1 in the order of `Services()`, and `GetServiceAs` indexes that array with `kId -
  // 1`, so the two must stay in step.
  for (PlatformService* service : Services()) service->Id = ++id;
}

void OnlineServicesManager::Init() {
  if (initialised_) return;
  Log::Info("Starting the platform services");
  // Set before the loop, so a nested call to `Init` returns at once.
  initialised_ = true;
  for (PlatformService* service : Services()) {
    if (service) service->Enable();
  }
}

void OnlineServicesManager::Tick(float deltaTime) {
  for (PlatformService* service : Services()) {
    if (service) service->Tick(deltaTime);
  }
}

void OnlineServicesManager::Shutdown() {
  if (!initialised_) return;
  for (PlatformService* service : Services()) {
    if (service) service->Disable();
  }
  initialised_ = false;
  // Keeps this object alive until the function returns, even if the static pointer was its last
  // owner.
  const auto keepAlive = TakeInstance();
  Log::Info("The platform services have shut down");
}

std::array<PlatformService*, 11> OnlineServicesManager::Services() const {
  return {Achievements.get(), Stats.get(),          SystemEvents.get(), PlatformConfig.get(),
          Pairing.get(),      SystemSettings.get(), InputDevice.get(),  PlatformInfo.get(),
          SaveStorage.get(),  UserAccount.get(),    Placeholder.get()};
}

}  // namespace hedgelight
