/*
 * Checks the toad's jumps against a timetable in seconds since it was roused. Rouse has to come
 * first in each test, since it builds the level, finds the sequence and sets the zero of that
 * clock. Landings are then followed through the marker, which appears as a warning and vanishes
 * when the toad comes down.
 */
#include "gameplay/mechanics/jump_sequence.h"

#include "core/events/event_relay.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class JumpSequenceTest : public LevelTest {
 protected:
  void Rouse() {
    StartLevel("P......t...x", R"(
"t": toad/toad
"x": {parent: Toad/Spots})");
    toad = Find<JumpSequence>("Toad/Sequence");
    Find<EventRelay>("Toad/Rouse").Invoke();
    start_ = Time::time();
  }
  float seconds() const { return Time::time() - start_; }
  void RunTo(float time) { RunFor(time - seconds()); }
  /// Runs to the next landing, and returns how long the marker gave warning of it.
  float AwaitLanding() {
    EXPECT_TRUE(RunUntil([&] { return toad->marker->activeSelf(); }, 12));
    const float shown = seconds();
    const Vector3 marked = toad->marker->transform().position();
    EXPECT_TRUE(RunUntil([&] { return !toad->marker->activeSelf(); }, 3));
    // Compared in the very frame in which the marker goes out: the toad must be exactly where the
    // warning was.
    EXPECT_EQ(toad->actor->transform().position(), marked);
    return seconds() - shown;
  }
  bool HasLandedOn(float column) const {
    return Vector3::Distance(toad->actor->transform().position(), Cell(column, 0)) < 0.1f;
  }

  Ref<JumpSequence> toad;

 private:
  float start_ = 0.0f;
};

TEST_F(JumpSequenceTest, APhaseKeepsItsTimetableAndWarnsOfEveryLanding) {
  Rouse();
  // Landings come 2.25 seconds apart, with a break of 11.25 between 15.5 and 26.75. An aimed one
  // falls where the player stood when it was chosen, the others on the spot at column 11.
  const struct {
    float time;
    bool aimed;
  } landings[] = {{4.25f, false},  {6.5f, false},  {8.75f, false},  {11, false},
                  {13.25f, true},  {15.5f, false}, {26.75f, false}, {29, false},
                  {31.25f, false}, {33.5f, true},  {35.75f, false}};
  for (const auto& landing : landings) {
    PlacePlayer(Cell(landing.aimed ? 3 : 0, 0));
    EXPECT_NEAR(AwaitLanding(), 1.1f, 0.1f) << landing.time;
    EXPECT_NEAR(seconds(), landing.time, 0.3f);
    EXPECT_TRUE(HasLandedOn(landing.aimed ? 0 : 11)) << landing.time;
    // The next target is chosen within these 0.4 seconds, while the player is still at column 0.
    // Moving to column 3 afterwards therefore dodges the aimed landing, which still comes down at
    // 0.
    RunFor(0.4f);
    GameManager::SetPaused(true);
    RunFor(1);
    GameManager::SetPaused(false);
  }
  EXPECT_EQ(run().misses, 1) << "stepping aside was enough";

  RunTo(44.5f);
  EXPECT_TRUE(toad->restObject->activeSelf());
  EXPECT_FALSE(toad->actor->activeSelf());
  RunTo(45.2f);
  EXPECT_EQ(toad->phase, 1);
  EXPECT_TRUE(Find("Toad/Dazed").activeSelf());
  EXPECT_FALSE(RunUntil([&] { return toad->marker->activeSelf(); }, 6));
}

TEST_F(JumpSequenceTest, LandsOnAPlayerWhoStandsStill) {
  Rouse();
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 14));
  EXPECT_NEAR(seconds(), 13.25f, 0.2f);
}

TEST_F(JumpSequenceTest, APhaseWaitsToCloseWhileTheGameIsBusyAndThenTheNextOpens) {
  Rouse();
  // Makes room for a second phase, which the first test shows is not there by default.
  toad->phaseStartEvents.resize(2);
  toad->phaseEndEvents.assign(2, {});
  Find<EventRelay>("Level/Hold").Invoke();
  RunTo(50);
  EXPECT_EQ(toad->phase, 0);
  EXPECT_TRUE(toad->restObject->activeSelf());

  Find<EventRelay>("Level/Resume").Invoke();
  Step();
  EXPECT_EQ(toad->phase, 1);
  EXPECT_NEAR(AwaitLanding(), 1.1f, 0.1f);
  // The held phase closes at 50 instead of about 45, and the new one keeps the same timetable: 50
  // + 4.25.
  EXPECT_NEAR(seconds(), 54.25f, 0.2f);
}

}  // namespace
}  // namespace hedgelight
