#pragma once

#include <string>

#include "core/json/json_node.h"
#include "core/save/save_keys.h"

// What the save remembers of each level. Levels count from 0, and whatever is missing reads as
// never played.

namespace hedgelight {

inline constexpr int kGradeCount = 4;

/// What one play of a level came to.
struct RunStats {
  float time = 0.0f;  ///< Seconds.
  int pickups = 0;
  int targetsFound = 0;
  int secretsFound = 0;
  int misses = 0;
  int bestStreak = 0;
  int percent = 0;  ///< May exceed 100.
};

/// 0 is the best grade.
int GradeIndex(int percent);

/// In the current language.
const std::string& LevelName(int level);

bool IsLevelCleared(int level);
/// Whether the best run reached `kCompletePercent`.
bool IsLevelComplete(int level);
/// See RecordKey. Each stat of the best record may come from a different run.
JsonView BestRecord(int level);
JsonView FirstClearRecord(int level);

/// Gives both record arrays of `save` an entry for every level up to this one.
void PadRecords(const JsonNode& save, int level);
/// Enters a run into the records, which must be padded, and marks the level cleared.
void RecordRun(const JsonNode& save, int level, const RunStats& run);

/// As in 1:07.
void AppendMinutesAndSeconds(std::string& out, float seconds);
/// With hundredths, as in 1:07.25.
void AppendRunTime(std::string& out, float seconds);

}  // namespace hedgelight
