/*
 * Plays the first level through a Pilot at several frame rates, since neither the saved result nor
 * the geese's rounds may depend on the length of a frame. One test gets caught once on purpose,
 * clears the level and checks each number in the save; the other stands still and watches the
 * geese.
 */
#include "core/save/save_keys.h"
#include "engine/scene/transform.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/npc/patrol_npc.h"
#include "playthrough/pilot.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class FirstLevelTest : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(FirstLevelTest, IsPlayedFromTheGreetingToTheSavedResult) {
  LoadScene("level_01");
  Pilot pilot(1.0f / static_cast<float>(GetParam()));
  pilot.ReadDialogue();
  const Vector3 start = Pilot::position();
  // Counted before any is picked up, so it stands for the whole level.
  const auto sparks = static_cast<int>(MagnetPickup::Registry.size());

  pilot.Use(Find("Garden/Geese Sign"));
  pilot.GetCaughtBy(Find("Garden/Ada/Body"));
  EXPECT_LT(Vector3::Distance(Pilot::position(), start), 0.1f);
  // The catch breaks the streak, so the best one is made of what is gathered afterwards: with 50
  // sparks and 3 taken before the catch, 47.
  const int lostStreak = run().pickups;

  // Freezing has to wait until after the catch, which needs a goose that moves.
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  pilot.CollectEverything();
  pilot.Leave();
  pilot.Wait(1);
  const float seconds = run().elapsed;

  Restart();
  const JsonView save = GameManager::ReadSave();
  // This is the first clear, so the best record and the first one must agree.
  for (const auto records : {SaveKey::kBestRecords, SaveKey::kFirstClearRecords}) {
    const JsonView record = save[records][0];
    EXPECT_NEAR(record[RecordKey::kTime].AsFloat(), seconds, 0.01f);
    EXPECT_EQ(record[RecordKey::kPoints].AsInt(), sparks);
    EXPECT_EQ(record[RecordKey::kTargetsFound].AsInt(), 7);
    EXPECT_EQ(record[RecordKey::kSecrets].AsInt(), 3);
    // The count starts at 1, as the other test shows, and the catch makes it 2.
    EXPECT_EQ(record[RecordKey::kMisses].AsInt(), 2);
    EXPECT_EQ(record[RecordKey::kStreak].AsInt(), sparks - lostStreak);
    EXPECT_EQ(record[RecordKey::kPercent].AsInt(), 94) << "only the catch costs points";
  }
  EXPECT_EQ(save[SaveKey::kLevelsCleared][0].AsInt(), 1);
  EXPECT_EQ(save[SaveKey::kTotalScore].AsInt(), 94 + sparks);
  EXPECT_EQ(save[SaveKey::kTotalAttempts].AsInt(), 2);
  for (int id = 0; id < 3; ++id) EXPECT_EQ(save[SaveKey::kSecretFlags][id].AsInt(), 1);
}

TEST_P(FirstLevelTest, EveryGooseKeepsWalkingItsWholeRound) {
  LoadScene("level_01");
  Pilot pilot(1.0f / static_cast<float>(GetParam()));
  pilot.ReadDialogue();
  const std::vector<Ref<PatrolNpc>> geese = FindObjectsOfType<PatrolNpc>();
  ASSERT_FALSE(geese.empty());
  for (const Ref<PatrolNpc>& goose : geese) {
    // Reaching waypoint 3 and then 1 again shows that the goose came back round instead of
    // sticking on the way.
    for (const int waypoint : {3, 1}) {
      pilot.WaitUntil([&] { return goose->waypointIndex == waypoint; }, goose->path());
    }
  }
  EXPECT_EQ(run().misses, 1) << "the start is safe";
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, FirstLevelTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hedgelight
