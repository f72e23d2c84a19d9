/*
 * Reads and writes what the save holds on each level, and formats times. A run is entered in two
 * steps: PadRecords makes sure the entries exist, then RecordRun fills the first-clear record, the
 * best record and the list of cleared levels. Both work on a save node the caller passes in, while
 * the reading functions ask GameManager for the current save.
 */
#include "ui/results/level_records.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_arrays.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/math/mathf.h"

namespace hedgelight {
namespace {

constexpr int kSecondsPerMinute = 60;

/// The least percentage of each grade but the last.
constexpr int kGradeFloors[kGradeCount - 1] = {kCompletePercent, 80, 40};

constexpr std::string_view kDefaultRecords = R"({
  "defaultBest": {"time": 0, "points": 0, "targetsFound": 0, "secrets": 0, "misses": 0,
                  "streak": 0, "percent": 0, "cleared": 0},
  "defaultFirstClear": {"time": 0, "points": 0, "targetsFound": 0, "secrets": 0, "misses": 0,
                        "streak": 0, "percent": 0}
})";

// Fills only the gaps. A record that is already an object stays as it is, so padding again does no
// harm.
void PadWithDefault(const JsonNode& save, std::string_view key, int count, std::string_view blank) {
  const JsonNode records = PaddedArray(save, key, 0);
  for (int level = 0; level < count; ++level) {
    // A record that is no object could not take a run.
    if (records[level].IsObject()) continue;
    Log::Info("{} gains a blank record", key);
    // Parsed for each entry, so that no two levels share a node.
    records.Set(level, Json::Parse(kDefaultRecords)[blank]);
  }
}

enum class Replace { Everything, WhereBetter };

void WriteRecord(const JsonNode& record, const RunStats& run, Replace replace) {
  const struct {
    std::string_view key;
    double value;
    bool lowerIsBetter = false;
  } stats[] = {
      {RecordKey::kTime, run.time, true},
      {RecordKey::kPoints, static_cast<double>(run.pickups)},
      {RecordKey::kTargetsFound, static_cast<double>(run.targetsFound)},
      {RecordKey::kSecrets, static_cast<double>(run.secretsFound)},
      {RecordKey::kMisses, static_cast<double>(run.misses), true},
      {RecordKey::kStreak, static_cast<double>(run.bestStreak)},
      {RecordKey::kPercent, static_cast<double>(run.percent)},
  };
  // Each stat is judged alone and a tie keeps the old value. With a stored time of 70 and 1 miss,
  // a run of 65 with 3 misses changes the time to 65 and leaves the misses at 1.
  for (const auto& [key, value, lowerIsBetter] : stats) {
    const double stored = JsonNode::ToFloat(record[key]);
    const bool better = lowerIsBetter ? value < stored : value > stored;
    if (better || replace == Replace::Everything) record.Set(key, value);
  }
}

bool IsCleared(const JsonView& save, int level) {
  return save[SaveKey::kLevelsCleared][level].AsInt() > 0;
}

}  // namespace

int GradeIndex(int percent) {
  int grade = 0;
  // Counts the floors that the percentage misses. 50 misses the first two and reaches 40, which
  // gives 2, while 39 misses all three and gives 3.
  for (const int floor : kGradeFloors) grade += percent < floor ? 1 : 0;
  return grade;
}

const std::string& LevelName(int level) {
  // Line 0 names the title.
  return LocalizationTable::GetLine("level.names", level + 1);
}

bool IsLevelCleared(int level) { return IsCleared(GameManager::ReadSave(), level); }

bool IsLevelComplete(int level) {
  return BestRecord(level)[RecordKey::kPercent].AsInt() >= kCompletePercent;
}

JsonView BestRecord(int level) { return GameManager::ReadSave()[SaveKey::kBestRecords][level]; }

JsonView FirstClearRecord(int level) {
  return GameManager::ReadSave()[SaveKey::kFirstClearRecords][level];
}

void PadRecords(const JsonNode& save, int level) {
  // Levels count from 0, so level 2 needs three entries.
  PadWithDefault(save, SaveKey::kBestRecords, level + 1, "defaultBest");
  PadWithDefault(save, SaveKey::kFirstClearRecords, level + 1, "defaultFirstClear");
}

void RecordRun(const JsonNode& save, int level, const RunStats& run) {
  // Must be tested before the last line of this function marks the level, or the first-clear
  // record would never be written.
  if (!IsCleared(save, level)) {
    WriteRecord(save[SaveKey::kFirstClearRecords][level], run, Replace::Everything);
  }
  const JsonNode best = save[SaveKey::kBestRecords][level];
  if (JsonNode::ToInt(best[RecordKey::kCleared]) > 0) {
    WriteRecord(best, run, Replace::WhereBetter);
  } else {
    // A blank record holds a time and misses of 0, which no run could beat, so the first one
    // replaces every stat.
    WriteRecord(best, run, Replace::Everything);
    best.Set(RecordKey::kCleared, 1);
  }
  PaddedArray(save, SaveKey::kLevelsCleared, level + 1).Set(level, 1);
}

void AppendMinutesAndSeconds(std::string& out, float seconds) {
  // Rounds down, so 67.9 gives 1:07. Minutes do not roll over into hours: 3725 gives 62:05.
  const int whole = Mathf::FloorToInt(seconds);
  AppendFormatted(out, "{}:{:02}", {whole / kSecondsPerMinute, whole % kSecondsPerMinute});
}

void AppendRunTime(std::string& out, float seconds) {
  // Rounds down like the whole seconds, so the two parts agree: 59.999 gives 0:59 and 99
  // hundredths, not a minute. The clamp keeps the part to two digits.
  const int hundredths = Mathf::Clamp(Mathf::FloorToInt(std::fmod(seconds, 1.0f) * 100), 0, 99);
  AppendMinutesAndSeconds(out, seconds);
  AppendFormatted(out, "{}{:02}", {PlayerDecimalSeparator(), hundredths});
}

}  // namespace hedgelight
