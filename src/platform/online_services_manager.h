#pragma once

#include <array>
#include <memory>

#include "platform/services/achievement_service.h"
#include "platform/services/input_device_service.h"
#include "platform/services/placeholder_service.h"
#include "platform/services/platform_config_service.h"
#include "platform/services/platform_info_service.h"
#include "platform/services/save_storage_service.h"
#include "platform/services/stats_service.h"
#include "platform/services/system_event_service.h"
#include "platform/services/system_settings_service.h"
#include "platform/services/user_account_service.h"
#include "platform/services/user_pairing_service.h"

namespace hedgelight {

/// The game's one door to everything that differs between platforms.
class OnlineServicesManager {
 public:
  /// Made on first use, and afresh after a `Shutdown`.
  static std::shared_ptr<OnlineServicesManager> Instance();
  /// Forgets an instance left over from an earlier run of the engine in this process.
  static void ResetStatics();

  OnlineServicesManager(const OnlineServicesManager&) = delete;
  OnlineServicesManager& operator=(const OnlineServicesManager&) = delete;

  std::unique_ptr<AchievementService> Achievements = AchievementService::Create(*this);
  std::unique_ptr<StatsService> Stats = StatsService::Create();
  std::unique_ptr<SystemEventService> SystemEvents = SystemEventService::Create();
  std::unique_ptr<PlatformConfigService> PlatformConfig = PlatformConfigService::Create(*this);
  std::unique_ptr<UserPairingService> Pairing = UserPairingService::Create();
  std::unique_ptr<SystemSettingsService> SystemSettings = SystemSettingsService::Create();
  std::unique_ptr<InputDeviceService> InputDevice = InputDeviceService::Create();
  std::unique_ptr<PlatformInfoService> PlatformInfo = PlatformInfoService::Create();
  std::unique_ptr<SaveStorageService> SaveStorage = SaveStorageService::Create();
  std::unique_ptr<UserAccountService> UserAccount = UserAccountService::Create();
  std::unique_ptr<PlaceholderService> Placeholder = PlaceholderService::Create();

  bool IsInitialised() const { return initialised_; }
  void Init();
  void Tick(float deltaTime);
  /// Lets a storage request under way finish, disables the services and forgets the instance.
  void Shutdown();

  /// The service that `T` is a kind of, or null if its field is empty. Throws `std::bad_cast` if
  /// it is another implementation.
  template <class T>
  T* GetServiceAs() const {
    PlatformService* service = Services()[T::kId - 1];
    return service ? &dynamic_cast<T&>(*service) : nullptr;
  }

 private:
  OnlineServicesManager();

  /// In id order.
  std::array<PlatformService*, 11> Services() const;

  bool initialised_ = false;
};

}  // namespace hedgelight
