/*
 * Turns requests and saved progress into achievements. Each award goes through UnlockByName, which
 * drops repeats by means of unlocked_, fires onUnlocked and then sends the award to the platform's
 * service or to Steam. Awake publishes Instance, which the static Unlock calls need, and starts a
 * routine that keeps testing the save against the award rules. Since repeats are dropped, the
 * rules can run again on each pass without remembering what they have awarded.
 */
#include "core/achievements/achievement_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/achievements/steam_api_host.h"
#include "core/bridges/platform_stats_reporter.h"
#include "core/game_manager.h"
#include "core/running_level.h"
#include "engine/host/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/type_info.h"
#include "platform/online_services_manager.h"
#include "steam/steam_api.h"

namespace hedgelight {
namespace {

constexpr float kCheckSeconds = 0.5f;
constexpr int kHighlightsNeeded = 4;
constexpr int kAttemptsNeeded = 10;
constexpr int kMainGroup = 1;

constexpr AchievementId kPerfectByLevel[] = {
    AchievementId::LevelOnePerfect, AchievementId::LevelTwoPerfect,
    AchievementId::LevelThreePerfect, AchievementId::LevelFourPerfect};

/// The first level not cleared ends the check: those after a gap do not count.
void CheckLevels(const JsonView& records) {
  int level = 0;
  for (const AchievementId perfect : kPerfectByLevel) {
    const JsonView record = records[level++];
    if (record[RecordKey::kCleared].AsInt() < 1) return;
    // A cleared level below the percentage loses only its own award. If all four are cleared and
    // just the second is complete, LevelTwoPerfect and FirstFourCleared are unlocked.
    if (record[RecordKey::kPercent].AsInt() >= kCompletePercent)
      AchievementManager::Unlock(perfect);
  }
  AchievementManager::Unlock(AchievementId::FirstFourCleared);
  // Reached only when all four levels are cleared, so none are left.
  GameManager::Instance->statsReporter->SetStatValue(PlatformStatsReporter::kFirstLevelsLeftStat,
                                                     0);
}

void CheckHighlights(const JsonView& highlights) {
  for (int level = 0; level < kHighlightsNeeded; ++level) {
    // Each of the first four levels needs at least one: counts of 3, 1, 0 and 5 stop at the third.
    if (highlights[level].AsInt() < 1) return;
  }
  AchievementManager::Unlock(AchievementId::FourHighlights);
}

void SendToSteam(std::string_view apiName) {
  Log::Error("Sending achievement {} to Steam", apiName);
  // Setting an achievement changes only Steam's local state; storing the stats uploads it, so that
  // must come second.
  if (SteamApi::Get().SetAchievement(apiName)) {
    AchievementManager::StoreStats();
  } else {
    Log::Error("Steam refused achievement {}", apiName);
  }
}

void LogAchievedStates() {
  std::string states;
  for (const AchievementNames& names : AchievementTable()) {
    states += Format("{}: {}\n", names.apiName, AchievementManager::IsAchieved(names.apiName));
  }
  Log::Info("Achievements on Steam:\n{}", states);
}

}  // namespace

void AchievementManager::Describe(TypeInfo<AchievementManager>& type) {
  // Unlock has two overloads, so the cast below picks the one that takes a name.
  type.Field("debugDump", &AchievementManager::debugDump)
      .Field("onUnlocked", &AchievementManager::onUnlocked)
      .Hook("Unlock", static_cast<void (*)(std::string_view)>(&AchievementManager::Unlock))
      .Hook("UnlockByName", &AchievementManager::UnlockByName)
      .Hook("StoreStats", &AchievementManager::StoreStats);
}

void AchievementManager::Awake() {
  Instance = this;
  StartCoroutine(AchievementProgressRoutine());
  if (SteamApiHost::Initialized()) Log::Info("Steam user {}", SteamApi::Get().GetSteamID());
  if (debugDump) LogAchievedStates();
}

void AchievementManager::UnlockByName(std::string_view name) {
  Log::Error("Achievement requested: {}", name);
  const std::optional<AchievementId> id = FindAchievement(name);
  if (!id) throw std::invalid_argument(Format("there is no achievement \"{}\"", name));
  // The bitset's operator[] gives a proxy, which auto keeps, so the assignment below writes to
  // unlocked_. Declared as bool, this would be a copy and repeats would get through.
  auto unlocked = unlocked_[static_cast<std::size_t>(*id)];
  if (unlocked) return;
  // Marked before the event fires, so a listener that asks for the same achievement returns early
  // instead of recursing.
  unlocked = true;
  onUnlocked.Invoke();

  const auto services = OnlineServicesManager::Instance();
  if (services->PlatformInfo->IsKind2To12()) {
    services->Achievements->Unlock(services->UserAccount->GetUser(), NamesOf(*id).platformId);
  } else {
    SendToSteam(NamesOf(*id).apiName);
  }
}

bool AchievementManager::IsAchieved(std::string_view apiName) {
  return SteamApi::Get().GetAchievement(apiName).value_or(false);
}

int AchievementManager::CountUnlocked(int group) {
  const std::string mark = Format("{}{}", kAchievementGroupText, group);
  return static_cast<int>(std::ranges::count_if(AchievementTable(), [&](const auto& names) {
    return names.apiName.find(mark) != std::string_view::npos && IsAchieved(names.apiName);
  }));
}

int AchievementManager::GetStatInt(std::string_view stat) {
  return SteamApi::Get().GetStat(stat).value_or(-1);
}

void AchievementManager::StoreStats() { SteamApi::Get().StoreStats(); }

Routine AchievementManager::AchievementProgressRoutine() {
  // The save is read once, before the loop. Only the running level's unsaved attempts are fetched
  // anew on each pass.
  const JsonView snapshot = GameManager::ReadSave();
  while (true) {
    co_await WaitForSecondsRealtime{kCheckSeconds};
    CheckLevels(snapshot[SaveKey::kBestRecords]);
    CheckHighlights(snapshot[SaveKey::kHighlights]);
    if (snapshot[SaveKey::kSpentPoints].AsInt() > 0) Unlock(AchievementId::ShopPurchase);
    CheckAttempts(snapshot);
    // All but the last award are needed: 15 of the 16. The count comes from Steam's answers, not
    // from unlocked_.
    if (CountUnlocked(kMainGroup) >= kAchievementCount - 1) Unlock(AchievementId::AllAchievements);
  }
}

void AchievementManager::CheckAttempts(const JsonView& save) {
  // Starting again from the saved total keeps unsaved attempts from being added twice. With 7
  // saved and 3 unsaved, each pass gets 10, which is enough for the award.
  attempts_ = save[SaveKey::kTotalAttempts].AsInt();
  if (!RunningLevel::Current) return;
  attempts_ =
      Mathf::TruncateToInt(static_cast<double>(attempts_) + RunningLevel::Current->unsavedAttempts);
  if (attempts_ >= kAttemptsNeeded) Unlock(AchievementId::TenAttempts);
}

}  // namespace hedgelight
