/*
 * Plays each level that has a script from start to finish and expects the saved best record to
 * show 100 percent.
 */
#include "core/save/save_keys.h"
#include "engine/host/format.h"
#include "playthrough/level_script.h"
#include "playthrough/pilot.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class FullScoreTest : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(FullScoreTest, IsEarnedThroughInputAlone) {
  const int level = GetParam();
  LoadScene(Format("level_{:02}", level));
  Pilot pilot;
  LevelScript::Play(level, pilot);
  pilot.Wait(1);

  // Levels count from 1 and records from 0, so level 3 loads level_03 and is saved at index 2.
  const JsonView record = GameManager::ReadSave()[SaveKey::kBestRecords][level - 1];
  EXPECT_EQ(record[RecordKey::kPercent].AsInt(), 100) << Format(
      "{} seconds, {} attempts, a streak of {}", run().elapsed, run().misses, run().bestStreak);
}

// The levels come from LevelScript itself, so a newly scripted level is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(Level, FullScoreTest, testing::ValuesIn(LevelScript::Levels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hedgelight
