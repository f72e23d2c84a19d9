/*
 * Leads a duckling along waypoints written into the level text, and checks when it moves, pauses,
 * waits, idles or hides. Start builds a fresh level around the list it is given; the tests then
 * await a follower state or move the player, whose distance decides whether the duckling goes on.
 * The mode of a waypoint governs what happens there, and a disabled one is passed over.
 */
#include "gameplay/npc/route_follower.h"

#include <string>

#include "gameplay/npc/waypoint_route.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class DucklingTest : public LevelTest {
 protected:
  /// The points are ../A, ../B and ../C, with a hedge between the first two.
  void Start(const std::string& waypoints) {
    // The bottom line is row 0, so the duckling starts at Cell(1, 0) and A, B and C lie at columns
    // 4, 9 and 11.
    StartLevel("P...........\n.......#....\n.d..a..#.b.c",
               R"(
"a": {name: A, prefab: characters/waypoint}
"b": {name: B, prefab: characters/waypoint}
"c": {name: C, prefab: characters/waypoint}
"d": {prefab: characters/duckling, with: {waypoints: [)" +
                   waypoints + "]}}");
  }
  bool Await(FollowerState state, float seconds = 10) {
    return RunUntil([&] { return follower().state == state; }, seconds);
  }
  void StandOff(float distance) {
    PlacePlayer(position() + Vector3::left * distance);
    StepFrames(2);
  }

  static RouteFollower& follower() { return Find<RouteFollower>("Duckling/Body"); }
  static WaypointRoute& route() { return Find<WaypointRoute>("Duckling"); }
  static Vector3 position() { return follower().transform().position(); }
};

TEST_F(DucklingTest, WalksItsEnabledWaypointsAtAnyFrameRateAndThenHides) {
  for (const float frameTime : {1.0f / 20, 1.0f / 144}) {
    Start(R"({name: a, point: ../A, mode: Continue}, {point: ../B, mode: Hold, enabled: false},
             {name: c, point: ../C, mode: Continue})");
    std::string story;
    for (RouteWaypoint& waypoint : route().waypoints) {
      waypoint.onDepart.AddListener(&route(), [&] { story += ">"; });
      waypoint.onArrive.AddListener(&route(), [&] { story += waypoint.name; });
    }
    route().finished.AddListener(&route(), [&] { story += "."; });

    EXPECT_TRUE(RunUntil([] { return !follower().gameObject().activeSelf(); }, 12, frameTime));
    // A is reached and left, then C is reached and the route finishes. A visit to the disabled B
    // would add a second ">".
    EXPECT_EQ(story, "a>c.");
    EXPECT_EQ(position(), Cell(11, 0));
    EXPECT_FALSE(follower().enabled());
  }
}

TEST_F(DucklingTest, AnEndWaypointFinishesTheRouteBeforeItIsWalkedTo) {
  Start("{point: ../A, mode: Continue, enabled: false}, {point: ../B, mode: End}");
  EXPECT_FALSE(follower().gameObject().activeSelf());
  // With A skipped, End is the first stop, and the duckling has not left its starting cell.
  EXPECT_EQ(position(), Cell(1, 0));
}

TEST_F(DucklingTest, PausesAtTwiceTheLeashAndGoesOnOnlyWithinIt) {
  Start("{point: ../C, mode: Hold, leashDistance: 3}");
  ASSERT_TRUE(Await(FollowerState::Paused));
  EXPECT_NEAR(follower().DistanceToTarget(), 6.0f, 0.15f);
  RunFor(1);
  EXPECT_TRUE(Find("Duckling/Body/Skin/Idle/Peep").activeInHierarchy());

  // It pauses at 6 units but needs 3 to go on; the gap keeps it from flickering between the two
  // states.
  StandOff(3.1f);
  EXPECT_EQ(follower().state, FollowerState::Paused);
  StandOff(2.9f);
  EXPECT_EQ(follower().state, FollowerState::Moving);
  EXPECT_TRUE(Find("Duckling/Body/Skin/Walk").activeSelf());
}

TEST_F(DucklingTest, WaitsStopsAndHoldsAsItsWaypointsSay) {
  Start(R"({point: ../A, mode: WaitForTarget}, {point: ../B, mode: Stop, waitDistance: 2},
           {point: ../C, mode: Hold})");
  ASSERT_TRUE(Await(FollowerState::Waiting));
  StandOff(2.1f);
  EXPECT_EQ(position(), Cell(4, 0));
  StandOff(1.9f);
  ASSERT_TRUE(Await(FollowerState::Idle));
  StandOff(1);
  EXPECT_EQ(position(), Cell(9, 0));

  follower().Resume();
  // Were Resume to leave it Idle, this wait would end at once and the next check would still find
  // it at B.
  ASSERT_TRUE(Await(FollowerState::Idle));
  EXPECT_EQ(position(), Cell(11, 0));
  EXPECT_EQ(route().index, 2);
  EXPECT_TRUE(follower().gameObject().activeSelf());
}

TEST_F(DucklingTest, StandsThroughAPauseOrADialogueAndThenWalksOn) {
  Start("{point: ../C, mode: Hold}");
  // The second pass goes on from where the first one ended, so each takes its own starting
  // position.
  for (const auto interrupt : {&GameManager::SetPaused, &GameManager::SetBusy}) {
    const Vector3 before = position();
    interrupt(true);
    RunFor(1);
    EXPECT_EQ(position(), before);
    interrupt(false);
    RunFor(1);
    EXPECT_GT(Vector3::Distance(position(), before), 3.0f);
  }
}

}  // namespace
}  // namespace hedgelight
