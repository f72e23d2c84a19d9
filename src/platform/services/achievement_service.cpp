/*
 * Translates the game's achievement ids into the platform's names and hands unlocks and progress
 * to virtual hooks. `TryEnable` is called repeatedly until the definitions are loaded and the
 * records are ready. After that, `Unlock` and `SetProgress` look up a record and call their hook,
 * which by default emits a signal.
 */
#include "platform/services/achievement_service.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/host/log.h"
#include "platform/json_value/json_value.h"
#include "platform/online_services_manager.h"
#include "platform/services/json_file.h"

namespace hedgelight {
namespace {

// The ranges do not overlap, so the order of the tests does not matter: kind 7 takes the first
// suffix and kind 10 the second. Kinds 0 and 1 match none and reach the last return.
std::string_view FamilySuffix(const PlatformInfoService& platform) {
  if (platform.IsKind6To8()) return "_console_b.json";
  if (platform.IsKind9Or10()) return "_console_b_next.json";
  if (platform.IsKind2To4()) return "_console_a.json";
  if (platform.IsKind5()) return "_console_a_next.json";
  if (platform.IsKind11Or12()) return "_handheld.json";
  return "";
}

}  // namespace

std::string AchievementRecord::Describe() const {
  return Format("Achievement {}, known as {}, unlocked: {}, progress: {}", Id, PlatformName,
                TrueOrFalse(Unlocked), Progress);
}

// The record's own `Unlocked` flag is not changed here.
void AchievementService::Unlock(const SharedUser& user, std::string_view id) {
  const AchievementRecord* record = IsEnabled() ? FindRecord(id) : nullptr;
  if (!record) return;
  Log::Info("Unlocking {} ({}) for {}", record->Id, record->PlatformName, IdOf(user));
  OnUnlock(user, *record);
}

void AchievementService::SetProgress(const SharedUser& user, std::string_view id, int value) {
  AchievementRecord* record = IsEnabled() ? FindRecord(id) : nullptr;
  if (!record) return;
  Log::Info("Progress of {} ({}) is {} for {}", record->Id, record->PlatformName, value,
            IdOf(user));
  // Stored before the hook runs, so a listener reads the new value from the record.
  record->Progress = value;
  OnProgress(user, *record);
}

void AchievementService::TryEnable() {
  // The platform kind decides which file to load, and each record is prepared for the current
  // user, so both services must come first.
  if (IsEnabled() || !services_.PlatformInfo->IsEnabled() || !services_.UserAccount->IsEnabled()) {
    return;
  }
  // Loading and enabling are separate branches, so enabling takes at least two calls. `all_of` is
  // true of an empty list, so a file that defines nothing does not hold the service back.
  if (!DefinitionsLoaded) {
    LoadDefinitions();
    DefinitionsLoaded = true;
  } else if (std::ranges::all_of(Records, &AchievementRecord::Ready)) {
    SetEnabled(kName, true);
  }
}

std::string AchievementService::DefinitionsPath() const {
  return Format("{}/achievements/definitions{}", Application::streamingAssetsPath(),
                FamilySuffix(*services_.PlatformInfo));
}

void AchievementService::LoadDefinitions() {
  const std::string path = DefinitionsPath();
  // The old records are already gone, so a failed read leaves the list empty.
  Records.clear();
  Log::Info("Loading achievement definitions from {}", path);
  const JsonValuePtr definitions = ReadJsonFile(path);
  if (!definitions || !definitions->IsObject()) return;

  for (const std::string& key : definitions->keys) {
    // The vector holds pointers, so this reference and those from `FindRecord` survive its growth.
    // They end when `LoadDefinitions` clears the list.
    AchievementRecord& record = *Records.emplace_back(AchievementRecord::Create());
    record.Id = key;
    definitions->GetField(record.PlatformName, key);
    // Comes last, so that an override can use the id and the platform's name.
    record.Prepare(services_.UserAccount->GetUser());
  }
}

AchievementRecord* AchievementService::FindRecord(std::string_view id) const {
  const auto found = std::ranges::find(Records, id, &AchievementRecord::Id);
  return found == Records.end() ? nullptr : found->get();
}

void AchievementService::LogRecords() const {
  for (const auto& record : Records) Log::Info("{}", record->Describe());
}

std::string AchievementService::Describe() const {
  return Format("{}, definitions: {}", DescribeState(kName), DefinitionsPath());
}

// An override that does not call this version must emit `Unlocked` itself if listeners are to hear
// of it.
void AchievementService::OnUnlock(const SharedUser& user, const AchievementRecord& record) {
  Unlocked.Emit(user, record);
}

void AchievementService::OnProgress(const SharedUser& user, const AchievementRecord& record) {
  ProgressSet.Emit(user, record);
}

}  // namespace hedgelight
