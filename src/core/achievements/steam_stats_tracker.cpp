/*
 * Keeps a local list of achievements in step with Steam. OnEnable subscribes to Steam's answers,
 * and Update asks for the stats until the request is accepted. OnStatsReceived then fills the
 * entries, after which Update may award the first level and store the change. The flags carry this
 * sequence from frame to frame.
 */
#include "core/achievements/steam_stats_tracker.h"

#include <utility>

#include "core/achievements/steam_api_host.h"
#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "engine/host/log.h"
#include "engine/widgets/gui.h"

namespace hedgelight {
namespace {

constexpr Rect kNoticeArea{12, 8, 600, 24};

bool IsFirstLevelComplete() {
  const JsonView record = GameManager::ReadSave()[SaveKey::kBestRecords][0];
  return record[RecordKey::kCleared].AsInt() > 0 &&
         record[RecordKey::kPercent].AsInt() >= kCompletePercent;
}

void ReadFromSteam(SteamAchievementEntry& entry) {
  const SteamApi& steam = SteamApi::Get();
  const std::string_view apiName = NamesOf(entry.id).apiName;
  const std::optional<bool> achieved = steam.GetAchievement(apiName);
  // An unknown achievement leaves its entry untouched, so the title set by the constructor
  // remains.
  if (!achieved.has_value()) return Log::Warning("Steam does not know achievement {}", apiName);

  entry.achieved = *achieved;
  entry.name = steam.GetAchievementDisplayAttribute(apiName, SteamApi::kNameAttribute);
  entry.description =
      steam.GetAchievementDisplayAttribute(apiName, SteamApi::kDescriptionAttribute);
}

}  // namespace

SteamStatsTracker::SteamStatsTracker() {
  // Filling the list in enumerator order is what lets Update index it by AchievementId.
  for (int number = 0; number < kAchievementCount; ++number) {
    const AchievementNames& names = NamesOf(static_cast<AchievementId>(number));
    entries.push_back({names.id, std::string(names.title)});
  }
}

void SteamStatsTracker::OnEnable() {
  if (!SteamApiHost::Initialized()) return;
  gameId_ = GameIdOf(SteamApi::Get().GetAppID());
  Listen(SteamApi::Get());
  statsRequested_ = false;
}

void SteamStatsTracker::Listen(SteamApi& steam) {
  // The exchange returns the old flag, so enabling the component again does not subscribe twice
  // and handle each answer twice.
  if (std::exchange(listening_, true)) return;
  steam.statsReceived.Subscribe(this, [this](const auto& answer) { OnStatsReceived(answer); });
  steam.statsStored.Subscribe(this, [this](const auto& answer) { OnStatsStored(answer); });
  steam.achievementStored.Subscribe(this, [this](const auto& one) { OnAchievementStored(one); });
}

void SteamStatsTracker::Update() {
  if (!SteamApiHost::Initialized()) return;
  if (!statsRequested_) statsRequested_ = SteamApi::Get().RequestCurrentStats();
  // Until Steam has answered, achieved holds just its default of false and cannot show what the
  // player already has.
  if (!statsReceived_) return;

  SteamAchievementEntry& firstLevel = entries[static_cast<int>(AchievementId::LevelOnePerfect)];
  // The save is read only while the award is still missing.
  if (!firstLevel.achieved && IsFirstLevelComplete()) {
    Log::Info("The first level is complete");
    UnlockEntry(firstLevel);
  }
  // The flag stays set when the store call returns false, so the next frame tries again.
  if (storeNeeded_) storeNeeded_ = !SteamApi::Get().StoreStats();
}

void SteamStatsTracker::OnGUI() {
  if (SteamApiHost::Initialized()) return;
  GUI::Label(kNoticeArea, LocalizationTable::GetLine("achievements.unavailable"));
}

void SteamStatsTracker::UnlockEntry(SteamAchievementEntry& entry) {
  // Set at once, so that the next Update does not unlock the entry again while the store is
  // pending.
  entry.achieved = true;
  SteamApi::Get().SetAchievement(NamesOf(entry.id).apiName);
  storeNeeded_ = true;
}

void SteamStatsTracker::OnStatsReceived(const SteamStatsResult& answer) {
  // Answers for another game's id are ignored.
  if (!SteamApiHost::Initialized() || answer.gameId != gameId_) return;
  if (answer.result != SteamResult::Ok) return Log::Info("Steam sent no stats: {}", answer.result);

  Log::Info("Received the stats from Steam");
  statsReceived_ = true;
  for (SteamAchievementEntry& entry : entries) ReadFromSteam(entry);
}

void SteamStatsTracker::OnStatsStored(const SteamStatsResult& answer) {
  if (answer.gameId != gameId_) return;
  if (answer.result == SteamResult::Ok) {
    Log::Info("Steam stored the stats");
  } else if (answer.result == SteamResult::InvalidParameter) {
    Log::Info("Steam reverted some stats, so they are read again");
    // A made-up Ok answer reuses the normal path to read every entry again. If Steam has dropped
    // the first level's award, achieved becomes false and Update can award it anew.
    OnStatsReceived({gameId_, SteamResult::Ok});
  } else {
    Log::Info("Steam did not store the stats: {}", answer.result);
  }
}

void SteamStatsTracker::OnAchievementStored(const SteamAchievementStored& stored) {
  if (stored.gameId != gameId_) return;
  // A maximum of zero marks a full unlock; otherwise the message reports progress, such as 3 of
  // 10.
  if (stored.maxProgress == 0) {
    Log::Info("Achievement {} unlocked", stored.name);
  } else {
    Log::Info("Achievement {} is at {} of {}", stored.name, stored.currentProgress,
              stored.maxProgress);
  }
}

}  // namespace hedgelight
