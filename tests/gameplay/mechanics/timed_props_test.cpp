/*
 * Checks two props that follow the level's clock: a bell that chimes and then peals, and lanterns
 * that change places among anchors. The clock is run().elapsed, which tests wait for or set
 * directly, so that their numbers are level times and not times since the last step. Pauses are
 * put in between to show that neither prop moves on while the game stands still.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "gameplay/mechanics/anchor_shuffle.h"
#include "gameplay/mechanics/timed_bell_prop.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class TimedPropsTest : public LevelTest {
 protected:
  void RunToClock(float seconds) {
    ASSERT_TRUE(RunUntil([&] { return run().elapsed >= seconds; }, 40));
  }
  /// Three wandering lanterns, and an anchor on every "a".
  AnchorShuffle& StartShuffle(std::string_view map) {
    StartLevel(map, R"("a": {prefab: props/fairy_ring, parent: /Rings})", R"(
- {name: Rings, components: {AnchorShuffle: {objects: [/One, /Two, /Three]}}}
- {name: One, prefab: pickups/wandering_lantern}
- {name: Two, prefab: pickups/wandering_lantern}
- {name: Three, prefab: pickups/wandering_lantern})");
    return Find<AnchorShuffle>("Rings");
  }
};

TEST_F(TimedPropsTest, TheBellChimesThenPealsByTheLevelsClock) {
  StartLevel("P...b", R"("b": props/bell)");
  const AudioSource& source = Find<AudioSource>("Bell");
  // A ring starts every six seconds, at 3 and 9. It chimes for one second at pitch 2, then peals
  // from 4 until some time between 5.6 and 5.85.
  const struct {
    float clock;
    bool ringing, pealing;
    float pitch;
  } moments[] = {{2.9f, false, false, 1}, {3.1f, true, false, 2}, {3.9f, true, false, 2},
                 {4.1f, true, true, 1},   {5.6f, true, true, 1},  {5.85f, true, false, 1},
                 {8.9f, false, false, 1}, {9.2f, true, false, 2}};
  for (const auto& moment : moments) {
    RunToClock(moment.clock);
    GameManager::SetPaused(true);
    RunFor(2);
    EXPECT_EQ(bool(Find<TimedBellProp>("Bell").ringRoutine), moment.ringing) << moment.clock;
    EXPECT_EQ(Find("Frame/Peal").activeSelf(), moment.pealing) << moment.clock;
    EXPECT_EQ(source.pitch, moment.pitch) << moment.clock;
    GameManager::SetPaused(false);
  }
}

TEST_F(TimedPropsTest, OnlyThePealCatchesAndOnlyInsideTheRing) {
  StartLevel("P...b", R"("b": props/bell)");
  // Column 2.3 is 1.7 cells from the bell and stays outside the ring through the peal at 4. Column
  // 2.6 is 1.4 away, and is caught by the next peal at 10, not by the chime at 9.
  PlacePlayer(Cell(2.3f, 0));
  EXPECT_FALSE(RunUntil([] { return player().frozen; }, 6));
  PlacePlayer(Cell(2.6f, 0));
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 6));
  EXPECT_NEAR(run().elapsed, 10.0f, 0.2f);
}

TEST_F(TimedPropsTest, ABellThatIsDisabledInMidRingRingsAgainOnceEnabled) {
  StartLevel("P...b", R"("b": props/bell)");
  TimedBellProp& bell = Find<TimedBellProp>("Bell");
  RunToClock(3.5f);
  bell.SetEnabled(false);
  EXPECT_FALSE(RunUntil([] { return Find("Frame/Peal").activeSelf(); }, 4));
  bell.SetEnabled(true);
  // The ring begins anew with its second of chimes. Waiting for the next regular one would put the
  // peal at 10, long after this limit.
  EXPECT_TRUE(RunUntil([] { return Find("Frame/Peal").activeSelf(); }, 1.1f));
}

TEST_F(TimedPropsTest, LanternsBlinkAndThenMoveOnEveryHalfMinute) {
  const AnchorShuffle& shuffle = StartShuffle("P..aaaaaaa");
  const auto isDark = [] { return !Find("One/Beacon").activeSelf(); };
  // The first attempt already counts as a miss.
  EXPECT_EQ(shuffle.slots, (std::vector{2, 3, 4}));
  run().elapsed = 23;
  EXPECT_FALSE(RunUntil(isDark, 1.9f));
  EXPECT_TRUE(RunUntil(isDark, 4));

  GameManager::SetPaused(true);
  // Eight seconds would carry the clock past 30 if the pause counted, and the slots would have
  // changed.
  RunFor(8);
  EXPECT_EQ(shuffle.slots, (std::vector{2, 3, 4}));
  GameManager::SetPaused(false);

  RunToClock(30.1f);
  // Each lantern moves on by three of the seven anchors, and the count wraps: 4 + 3 gives 0.
  EXPECT_EQ(shuffle.slots, (std::vector{5, 6, 0}));
  EXPECT_EQ(Find("Two").transform().position(), shuffle.transform().GetChild(6).position());
  EXPECT_FALSE(isDark());
}

TEST_F(TimedPropsTest, WithOneAnchorToSpareEveryLanternStillMovesToItsOwn) {
  AnchorShuffle& shuffle = StartShuffle("P..aaaa");
  // Tries twelve miss counts, setting them directly. From {0, 1, 2}, a result of {3, 0, 1} would
  // pass, while {3, 1, 2} would leave two lanterns where they were.
  for (run().misses = 0; run().misses < 12; ++run().misses) {
    const std::vector<int> before = shuffle.slots;
    shuffle.Shuffle();
    EXPECT_EQ(std::set(shuffle.slots.begin(), shuffle.slots.end()).size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(shuffle.slots[i], before[i]);
  }
}

TEST_F(TimedPropsTest, WithNoAnchorToSpareTheLanternsStayAndAnErrorIsLogged) {
  StartShuffle("P..aaa");
  EXPECT_EQ(CountLogged(LogLevel::Error, "anchors"), 1);
  EXPECT_EQ(Find("One").transform().position(), Vector3::zero);
}

}  // namespace
}  // namespace hedgelight
