#pragma once

#include <string>
#include <vector>

#include "core/achievements/achievement_id.h"
#include "engine/scene/component.h"
#include "steam/steam_api.h"

namespace hedgelight {

/// One achievement as Steam last described it.
struct SteamAchievementEntry {
  AchievementId id;
  std::string name;
  std::string description;
  bool achieved = false;
};

/// Mirrors the player's achievements from Steam, and awards the first level's as soon as the save
/// shows it. Whatever Steam refuses is tried again the next frame.
class SteamStatsTracker : public Component {
 public:
  std::vector<SteamAchievementEntry> entries;  ///< By `AchievementId`.

  SteamStatsTracker();

  void UnlockEntry(SteamAchievementEntry& entry);

  void OnStatsReceived(const SteamStatsResult& answer);
  void OnStatsStored(const SteamStatsResult& answer);
  void OnAchievementStored(const SteamAchievementStored& stored);

  void OnEnable() override;
  void Update() override;
  void OnGUI() override;

 private:
  void Listen(SteamApi& steam);

  SteamGameId gameId_ = 0;
  bool listening_ = false;
  bool statsRequested_ = false;
  bool statsReceived_ = false;
  bool storeNeeded_ = false;
};

}  // namespace hedgelight
