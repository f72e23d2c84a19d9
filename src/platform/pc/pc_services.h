/*
 * Declares the PC subclasses of the user, pairing, achievement and service classes. Most of the
 * services switch on directly in `Enable`, through `PcService`. Achievements and the platform
 * configuration depend on other services, so they enable themselves from `Tick` instead.
 */
#pragma once

#include "platform/online_services_manager.h"
#include "platform/pc/pc_service.h"

namespace hedgelight {

// The inherited `Clone` makes a plain `PlatformUserId`, which loses nothing as long as this class
// adds no members.
class PlatformUserIdPc : public PlatformUserId {};
class UserPairingPc : public UserPairing {};
class AchievementRecordPc : public AchievementRecord {};

class SystemEventServicePc : public PcService<SystemEventService> {};
class PlaceholderServicePc : public PcService<PlaceholderService> {};

class AchievementServicePc : public PcService<AchievementService> {
 public:
  using PcService::PcService;

  void Enable() override;
  // `TryEnable` returns at once when the service is already enabled, so it can be called on each
  // tick.
  void Tick(float) override { TryEnable(); }
};

class StatsServicePc : public PcService<StatsService> {
 public:
  void Enable() override;
};

class PlatformConfigServicePc : public PcService<PlatformConfigService> {
 public:
  using PcService::PcService;

  // Nothing happens yet, because the file's name depends on a platform kind that may still be
  // unknown.
  void Enable() override {}
  void Disable() override;
  void Tick(float) override { LoadAndEnable(); }
};

class UserPairingServicePc : public PcService<UserPairingService> {
 public:
  void Enable() override;
};

class SystemSettingsServicePc : public PcService<SystemSettingsService> {
 public:
  void Enable() override;
};

class InputDeviceServicePc : public PcService<InputDeviceService> {
 public:
  void Enable() override;
  std::string DeviceLabel1() const override { return "keyboard"; }
  std::string DeviceLabel2() const override { return "mouse"; }
};

class PlatformInfoServicePc : public PcService<PlatformInfoService> {
 public:
  /// Tests change it to run the game as another platform would.
  static inline PlatformKind reportedKind = PlatformKind::Pc;

  void Enable() override;
};

class UserAccountServicePc : public PcService<UserAccountService> {
 public:
  void Enable() override;
};

}  // namespace hedgelight
