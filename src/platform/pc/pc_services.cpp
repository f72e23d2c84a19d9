/*
 * Supplies the static `Create` functions that the shared service and data classes leave to a
 * platform, each returning its PC subclass. It also defines the steps these services take when
 * switched on or off. Those that have state to set do so before calling the `PcService` version,
 * which raises the `Enabled` or `Disabled` signal, so listeners find the state in place.
 */
#include "platform/pc/pc_services.h"

#include "engine/host/log.h"
#include "platform/pc/save_storage_service_pc.h"

namespace hedgelight {

SharedUser PlatformUserId::Create() { return std::make_shared<PlatformUserIdPc>(); }

SharedPairing UserPairing::Create() { return std::make_shared<UserPairingPc>(); }

std::unique_ptr<AchievementRecord> AchievementRecord::Create() {
  return std::make_unique<AchievementRecordPc>();
}

std::unique_ptr<AchievementService> AchievementService::Create(
    const OnlineServicesManager& services) {
  return std::make_unique<AchievementServicePc>(services);
}

std::unique_ptr<StatsService> StatsService::Create() { return std::make_unique<StatsServicePc>(); }

std::unique_ptr<SystemEventService> SystemEventService::Create() {
  return std::make_unique<SystemEventServicePc>();
}

std::unique_ptr<PlatformConfigService> PlatformConfigService::Create(
    const OnlineServicesManager& services) {
  return std::make_unique<PlatformConfigServicePc>(services);
}

std::unique_ptr<UserPairingService> UserPairingService::Create() {
  return std::make_unique<UserPairingServicePc>();
}

std::unique_ptr<SystemSettingsService> SystemSettingsService::Create() {
  return std::make_unique<SystemSettingsServicePc>();
}

std::unique_ptr<InputDeviceService> InputDeviceService::Create() {
  return std::make_unique<InputDeviceServicePc>();
}

std::unique_ptr<PlatformInfoService> PlatformInfoService::Create() {
  return std::make_unique<PlatformInfoServicePc>();
}

std::unique_ptr<SaveStorageService> SaveStorageService::Create() {
  return std::make_unique<SaveStorageServicePc>();
}

std::unique_ptr<UserAccountService> UserAccountService::Create() {
  return std::make_unique<UserAccountServicePc>();
}

std::unique_ptr<PlaceholderService> PlaceholderService::Create() {
  return std::make_unique<PlaceholderServicePc>();
}

// Leaves the service disabled. `Tick` calls `TryEnable`, which enables it once the platform, the
// user and the definitions are ready.
void AchievementServicePc::Enable() { Log::Info("Achievements wait for their definitions"); }

void StatsServicePc::Enable() {
  Log::Info("This platform keeps no stats");
  PcService::Enable();
}

// The file object is emptied before `Disabled` is raised, so a listener already sees `Loaded` as
// false.
void PlatformConfigServicePc::Disable() {
  if (ConfigFile) ConfigFile->Reset();
  PcService::Disable();
}

void UserPairingServicePc::Enable() {
  SetPairing(UserPairing::Create());
  PcService::Enable();
}

void SystemSettingsServicePc::Enable() {
  SettingA = ReadSettingA();
  SettingB = ReadSettingB();
  PcService::Enable();
}

// `DeviceTypeChanged` is raised before `Enabled`, so on a first enabling its listeners still find
// the service disabled.
void InputDeviceServicePc::Enable() {
  SetDeviceType(InputDeviceType::Keyboard);
  PcService::Enable();
}

// The kind is copied here, so a change to `reportedKind` shows at the next enabling. The copy
// comes first because other services take `IsEnabled` as the sign that `CurrentKind` can be used.
void PlatformInfoServicePc::Enable() {
  CurrentKind = reportedKind;
  PcService::Enable();
}

// `AchievementService::TryEnable` asks for the user as soon as this service is enabled, so the
// user is set first.
void UserAccountServicePc::Enable() {
  SetUser(PlatformUserId::Create());
  PcService::Enable();
}

}  // namespace hedgelight
