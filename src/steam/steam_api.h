#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace hedgelight {

enum class SteamResult { Ok = 1, Fail = 2, InvalidParameter = 8 };

constexpr std::string_view ToString(SteamResult result) {
  if (result == SteamResult::Ok) return "OK";
  return result == SteamResult::InvalidParameter ? "invalid parameter" : "failure";
}

/// Says which game a callback is about.
using SteamGameId = std::uint64_t;

constexpr SteamGameId GameIdOf(std::uint32_t appId) { return appId & 0xFFFFFF; }

struct SteamStatsResult {
  SteamGameId gameId = 0;
  SteamResult result = SteamResult::Ok;
};

struct SteamAchievementStored {
  SteamGameId gameId = 0;
  std::string name;
  std::uint32_t currentProgress = 0;
  std::uint32_t maxProgress = 0;  ///< 0 for a plain unlock.
};

/// The achievement and stats calls. Main thread only. Until `SteamAPI_Init` has succeeded, and
/// after `SteamAPI_Shutdown`, every request is refused.
class SteamApi {
 public:
  using WarningHook = std::function<void(int severity, std::string_view text)>;

  static constexpr std::string_view kNameAttribute = "name";
  static constexpr std::string_view kDescriptionAttribute = "description";

  /// The implementation in use: a `LocalSteamApi`, unless another has been substituted.
  static SteamApi& Get();
  /// Makes `Get` answer with `api`, which the caller keeps alive; null ends the substitution.
  static void Substitute(SteamApi* api);

  virtual ~SteamApi() = default;

  /// The answers to requests, raised only inside `SteamAPI_RunCallbacks`.
  Signal<const SteamStatsResult&> statsReceived;
  Signal<const SteamStatsResult&> statsStored;
  Signal<const SteamAchievementStored&> achievementStored;

  /// Whether callbacks are laid out in memory as the implementation expects.
  virtual bool TestStructurePacking() const = 0;
  /// Why the implementation cannot be loaded, if it cannot.
  virtual std::optional<std::string> LoadFailure() const = 0;

  virtual bool SteamAPI_Init() = 0;
  virtual void SetWarningMessageHook(WarningHook hook) = 0;
  virtual void SteamAPI_RunCallbacks() = 0;
  virtual void SteamAPI_Shutdown() = 0;

  virtual std::uint32_t GetAppID() const = 0;
  virtual std::uint64_t GetSteamID() const = 0;

  /// True if the request was sent; `statsReceived` answers it.
  virtual bool RequestCurrentStats() = 0;
  /// Whether it is achieved, or nothing if that cannot be told.
  virtual std::optional<bool> GetAchievement(std::string_view name) const = 0;
  /// True if accepted. It lasts beyond this run only once it is stored.
  virtual bool SetAchievement(std::string_view name) = 0;
  /// True if accepted; `statsStored` answers, and `achievementStored` for each new achievement.
  virtual bool StoreStats() = 0;
  /// Empty for an unknown achievement or attribute.
  virtual std::string GetAchievementDisplayAttribute(std::string_view name,
                                                     std::string_view attribute) const = 0;
  virtual std::optional<std::int32_t> GetStat(std::string_view name) const = 0;
};

}  // namespace hedgelight
