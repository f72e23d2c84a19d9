#pragma once

#include <map>
#include <vector>

#include "steam/steam_api.h"

namespace hedgelight {

/// Keeps achievements in a file in the data folder, and never talks to the Steam client.
///
/// The catalogue, a streaming asset, has a line `name | title | description` for each achievement
/// there is. The user's file has a line `name = value` for each stat and each achievement earned.
class LocalSteamApi : public SteamApi {
 public:
  static std::string CataloguePath();
  static std::string UserFilePath();

  /// Callbacks never leave this program, so their layout cannot differ.
  bool TestStructurePacking() const override { return true; }
  /// There is no library to load.
  std::optional<std::string> LoadFailure() const override { return std::nullopt; }

  /// Fails without the catalogue, or if the user's file is there but cannot be read: storing
  /// would then wipe out what it holds.
  bool SteamAPI_Init() override;
  void SetWarningMessageHook(WarningHook hook) override { warningHook_ = std::move(hook); }
  void SteamAPI_RunCallbacks() override;
  void SteamAPI_Shutdown() override;

  std::uint32_t GetAppID() const override { return kAppId; }
  std::uint64_t GetSteamID() const override { return kUserId; }

  bool RequestCurrentStats() override;
  std::optional<bool> GetAchievement(std::string_view name) const override;
  bool SetAchievement(std::string_view name) override;
  bool StoreStats() override;
  std::string GetAchievementDisplayAttribute(std::string_view name,
                                             std::string_view attribute) const override;
  std::optional<std::int32_t> GetStat(std::string_view name) const override;

 private:
  static constexpr std::uint32_t kAppId = 1;
  static constexpr std::uint64_t kUserId = 1;
  static constexpr SteamGameId kGameId = GameIdOf(kAppId);

  struct Display {
    std::string title;
    std::string description;
  };

  void ReadCatalogue(std::string_view text);
  void ReadValues(std::string_view text);
  bool WriteValues() const;
  void Warn(std::string_view text) const;

  bool running_ = false;
  std::map<std::string, Display, std::less<>> catalogue_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  std::vector<std::string> unstored_;  ///< Achievements earned since the last store.
  std::vector<std::function<void()>> pendingCallbacks_;
  WarningHook warningHook_;
};

}  // namespace hedgelight
