/*
 * Checks a mole that throws a turnip at the spot where a walking player is going to be. The level
 * puts the mole above an open row and a wall at the end of the row below. Tests wait for the
 * turnip to become active and then change what the player or the game does in mid flight.
 */
#include "gameplay/npc/intercept_launcher.h"

#include "support/input_helpers.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class MoleTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel(
        "......m.............\n"
        "P...................\n"
        ".......#............",
        R"("m": characters/mole)");
  }
  bool AwaitThrow() {
    // The pool is empty until the first throw, so it must be checked before its front is taken.
    return RunUntil([] { return !arm().pool.empty() && turnip().gameObject().activeSelf(); }, 4);
  }

  static InterceptLauncher& arm() { return Find<InterceptLauncher>("Mole/Body/Wits/Arm"); }
  static Transform& turnip() { return *arm().pool.front(); }
};

TEST_F(MoleTest, HitsAPlayerWhoKeepsGoingAndMissesOneWhoStops) {
  // The round that ends in a catch comes last, so its frozen player cannot spoil another. Both
  // throws must share one turnip, as the pool size shows.
  for (const bool stops : {true, false}) {
    PlacePlayer(Cell(0, 1));
    RunFor(1);
    Press(KeyCode::D);
    ASSERT_TRUE(AwaitThrow());
    if (stops) Release(KeyCode::D);
    EXPECT_EQ(RunUntil([] { return player().frozen; }, 2), !stops);
  }
  EXPECT_EQ(arm().pool.size(), 1u);
}

TEST_F(MoleTest, AWallCutsTheAimShortAndAPauseStopsTheFlight) {
  PlacePlayer(Cell(3, 0));
  Press(KeyCode::D);
  ASSERT_TRUE(AwaitThrow());
  RunFor(0.3f);
  GameManager::SetPaused(true);
  StepFrames(2);
  const Vector3 midFlight = turnip().position();
  RunFor(3);
  EXPECT_EQ(turnip().position(), midFlight);

  GameManager::SetPaused(false);
  RunFor(0.5f);
  // The wall in column 7 begins half a cell earlier, at 6.5, and the turnip must come down there
  // however far the walk would have led.
  EXPECT_LT(Vector3::Distance(turnip().position(), Cell(6.5f, 0)), 0.05f);
}

TEST_F(MoleTest, ThrowsOnlyAtAPlayerInRangeAndARespawnClearsTheAir) {
  EXPECT_FALSE(AwaitThrow());
  PlacePlayer(Cell(4, 1));
  ASSERT_TRUE(AwaitThrow());
  LevelRun::Respawn();
  LevelRun::NpcEvents();
  // The player is back at Cell(0, 1), out of range. A turnip still in the air would make this wait
  // succeed at once.
  EXPECT_FALSE(AwaitThrow());
}

}  // namespace
}  // namespace hedgelight
