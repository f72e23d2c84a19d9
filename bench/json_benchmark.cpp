// JsonNode beside nlohmann-json, on the save of a finished game. JsonNode is meant to parse it at
// least 1.5 times as fast, and to write it no slower.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/json/json_node.h"
#include "core/save/save_keys.h"

namespace hedgelight {
namespace {

// The arrays with one entry a level have this length, and the secret flags hold twice as many.
constexpr int kLevels = 12;

// Calls makeChild with 0 up to count - 1, so a child can be derived from its index: the
// accessories below become 0, 1, 2, 3.
template <typename MakeChild>
JsonNode ArrayOf(int count, MakeChild makeChild) {
  const JsonArray array;
  for (int i = 0; i < count; ++i) array.Add(makeChild(i));
  return array;
}

// The values vary with the level but are the same on every run. Level 3 gets 451 points, 4 targets
// found, 3 secrets, no misses and 97 percent.
JsonNode MakeRecord(int level) {
  const JsonObject record;
  record.Set(RecordKey::kTime, 61.37f + 13.1f * static_cast<float>(level));
  record.Set(RecordKey::kPoints, 310 + 47 * level);
  record.Set(RecordKey::kTargetsFound, 3 + level / 2);
  record.Set(RecordKey::kSecrets, level % 4);
  record.Set(RecordKey::kMisses, level % 3);
  record.Set(RecordKey::kStreak, 90 + 11 * level);
  record.Set(RecordKey::kPercent, 100 - level);
  record.Set(RecordKey::kCleared, 1);
  return record;
}

// JsonNode writes the text for all four benchmarks, so both parsers read the very same bytes.
std::string MakeFullSave() {
  const auto flag = [](int) { return 1; };
  const JsonObject save;
  save.Set(SaveKey::kLevelsCleared, ArrayOf(kLevels, flag));
  save.Set(SaveKey::kBestRecords, ArrayOf(kLevels, MakeRecord));
  save.Set(SaveKey::kFirstClearRecords, ArrayOf(kLevels, MakeRecord));
  save.Set(SaveKey::kSecretFlags, ArrayOf(2 * kLevels, flag));
  save.Set(SaveKey::kHeardTracks, ArrayOf(kLevels, flag));
  save.Set(SaveKey::kShopItems, ArrayOf(16, [](int id) { return std::to_string(id); }));
  save.Set(SaveKey::kAccessories, ArrayOf(4, [](int id) { return id; }));
  save.Set(SaveKey::kItemStates, ArrayOf(2, flag));
  save.Set(SaveKey::kItemUpgrades, ArrayOf(2, flag));
  save.Set(SaveKey::kTotalScore, 10'480);
  save.Set(SaveKey::kSpentPoints, 7'250);
  save.Set(SaveKey::kCreditsSeen, true);
  save.Set(SaveKey::kMusicVolume, 0.8f);
  save.Set(SaveKey::kEffectsVolume, 0.65f);
  return save.ToString();
}

// DoNotOptimize keeps the compiler from dropping a call whose result nobody reads. The result dies
// within the pass, so freeing it is timed too.
template <typename Work>
void Measure(benchmark::State& state, Work work) {
  for (auto _ : state) benchmark::DoNotOptimize(work());
  // Set after the loop, so that building the save again is not timed.
  state.counters["bytes"] = static_cast<double>(MakeFullSave().size());
}

void ParseSaveWithJsonNode(benchmark::State& state) {
  // The capture builds the text once, before the timing starts.
  Measure(state, [text = MakeFullSave()] { return Json::Parse(text); });
}
BENCHMARK(ParseSaveWithJsonNode);

void ParseSaveWithNlohmann(benchmark::State& state) {
  Measure(state, [text = MakeFullSave()] { return nlohmann::json::parse(text); });
}
BENCHMARK(ParseSaveWithNlohmann);

void WriteSaveWithJsonNode(benchmark::State& state) {
  // Parsing happens in the capture, so only the writing is timed.
  Measure(state, [save = Json::Parse(MakeFullSave())] { return save.ToString(); });
}
BENCHMARK(WriteSaveWithJsonNode);

void WriteSaveWithNlohmann(benchmark::State& state) {
  Measure(state, [save = nlohmann::json::parse(MakeFullSave())] { return save.dump(); });
}
BENCHMARK(WriteSaveWithNlohmann);

}  // namespace
}  // namespace hedgelight
