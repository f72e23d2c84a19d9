/*
 * Sends guards over a bare floor and checks what they see and how they walk a route, chase, answer
 * a summons and stand still. Each test joins pieces of level text for routes, walls and guards
 * into one Open call, then moves the player or sets a guard's target and state by hand before
 * letting time run. A guard that has finished a chase or an errand goes back to Patrol, so the
 * tests take that state as the end of either.
 */
#include "core/events/event_relay.h"
#include "engine/math/quaternion.h"
#include "gameplay/bare_level_test.h"

namespace hedgelight {
namespace {

class PatrolTest : public BareLevelTest {
 protected:
  static constexpr char kRoute[] =
      "- {name: Route, children: [{position: [10, 0.05, 10]}, {position: [14, 0.05, 10]}]}\n";

  // Degrees count from the world's forward, not from the guard's heading, so a test of the view
  // cone must first turn the guard that way.
  static void PlacePlayer(float distance, float degrees) {
    const Vector3 direction = Quaternion::Euler(0, degrees, 0) * Vector3::forward;
    player().transform().SetPosition(guard().transform().position() + direction * distance);
  }

  bool Reaches(Vector3 point, float seconds, float frameTime = kFrame) {
    const auto there = [&] {
      return Vector3::Distance(guard().transform().position(), point) < 0.3f;
    };
    return RunUntil(there, seconds, frameTime);
  }
};

TEST_F(PatrolTest, SpotsThePlayerOnlyInsideTheViewCone) {
  Open(Guard("Guard", 10, 10));
  guard().motor->input = Vector2::up;
  // The limits are about five units and 45 degrees to a side: 4.9 at 44 is seen, 5.1 or 46 is not.
  // In the last case the player is near and straight ahead, but hidden.
  const struct {
    float distance, degrees;
    bool hidden, seen;
  } cases[] = {
      {4.9f, 44, false, true}, {5.1f, 0, false, false}, {2, 46, false, false}, {1, 0, true, false}};
  for (const auto& c : cases) {
    PlacePlayer(c.distance, c.degrees);
    player().hidden = c.hidden;
    EXPECT_EQ(guard().CanSeePlayer(), c.seen)
        << c.distance << " units, " << c.degrees << " degrees";
  }
}

TEST_F(PatrolTest, WalksItsWaypointsInALoopAtAnyFrameRate) {
  for (const float rate : {30.0f, 60.0f, 144.0f}) {
    Open(kRoute + Guard("Guard", 12, 12, "waypoints: /Route"));
    // Coming back to 10 after 14 shows that the route starts over.
    for (const float x : {10.0f, 14.0f, 10.0f})
      EXPECT_TRUE(Reaches({x, 0, 10}, 3, 1 / rate)) << rate;
  }
}

TEST_F(PatrolTest, RunsRoundAWallToWhereItLastSawThePlayerAndThenGivesUp) {
  Open(Wall(22) + kRoute + Guard("Guard", 24, 20, "waypoints: /Route"));
  guard().motor->input = Vector2::left;
  EXPECT_FALSE(guard().CanSeePlayer());

  // Out of the way, so that only the point set by hand draws the guard.
  player().transform().SetPosition({30, 0.05f, 30});
  guard().targetPoint = kStart;
  guard().SetChasing(true);
  EXPECT_TRUE(RunUntil([&] { return !guard().alerted; }, 4));
  EXPECT_LT(Vector3::Distance(guard().transform().position(), kStart), 0.3f);
  EXPECT_EQ(guard().state, NpcState::Patrol);
  EXPECT_TRUE(Reaches({10, 0, 10}, 10));
}

TEST_F(PatrolTest, OneSentWhereAnotherStandsGetsThereAStepShortAndWalksOn) {
  const Vector3 taken{26, 0.05f, 26};
  for (const float rate : {30.0f, 60.0f, 144.0f}) {
    Open(kRoute + Guard("Guard", 14, 14, "waypoints: /Route") +
         Guard("Keeper", taken.x, taken.z, "standStill: true"));
    player().transform().SetPosition({30, 0.05f, 10});
    guard().targetPoint = taken;
    guard().state = NpcState::Investigate;
    EXPECT_TRUE(RunUntil([] { return guard().state == NpcState::Patrol; }, 12, 1 / rate))
        << rate << " fps: it waits behind the keeper for good";
    // The keeper's body is on the goal, so arriving has to count from about a unit away.
    EXPECT_GT(Vector3::Distance(guard().transform().position(), taken), 0.95f) << rate;
    EXPECT_TRUE(Reaches({10, 0, 10}, 15, 1 / rate)) << rate;
  }
}

TEST_F(PatrolTest, AShutWicketStopsAChaseUntilItOpens) {
  // A hedge along x, with the wicket in a gap at x = 20.
  constexpr char kHedge[] = R"(
- {layer: Wall, position: [12, 0.5, 24], components: {BoxCollider: {size: [14, 2, 1]}}}
- {layer: Wall, position: [28, 0.5, 24], components: {BoxCollider: {size: [14, 2, 1]}}}
- {name: Wicket, prefab: props/wicket, position: [20, 0, 24.3]}
)";
  // The hedges are 14 long, so they cover x from 5 to 19 and from 21 to 35, which leaves a gap of
  // two around 20.
  Open(kHedge + Guard("Guard", 20, 18));
  guard().motor->ignoreObstacles = true;  // As a real patrol's, so that no hider holds it up.
  player().transform().SetPosition({30, 0.05f, 30});
  const Vector3 beyond{20, 0.05f, 28};
  guard().targetPoint = beyond;
  guard().SetChasing(true);
  RunFor(4);
  EXPECT_LT(guard().transform().position().z, 23.2f) << "the bars begin at 23.7";
  EXPECT_EQ(guard().state, NpcState::Chase);

  Find<EventRelay>("Wicket").Invoke();
  EXPECT_TRUE(Reaches(beyond, 3));
}

TEST_F(PatrolTest, OneAlertedByANeighbourStillChasesWhatItSees) {
  Open(Guard("Guard", 10, 10) + Guard("Caller", 12, 10));
  int alarms = 0;
  guard().onAlerted.AddListener(&guard(), [&] { ++alarms; });
  // The call leaves the state at Patrol, and being alerted already must not stop the guard from
  // chasing once it sees the player itself.
  guard("Caller").AlertNpcsNear(3);
  EXPECT_EQ(guard().state, NpcState::Patrol);
  Find("Caller").SetActive(false);

  const Vector3 seenAt{10, 0.05f, 13};
  player().transform().SetPosition(seenAt);
  guard().motor->input = Vector2::zero;  // So that it sees all round.
  Step();
  EXPECT_EQ(guard().state, NpcState::Chase);
  EXPECT_EQ(guard().skin->currentPose, guard().skin->run);
  player().transform().SetPosition({30, 0.05f, 30});
  EXPECT_TRUE(RunUntil([] { return !guard().alerted; }, 3))
      << "it gives up where it saw the player";
  EXPECT_LT(Vector3::Distance(guard().transform().position(), seenAt), 0.3f);
  // The call and the sighting together count as one alarm.
  EXPECT_EQ(alarms, 1);
}

TEST_F(PatrolTest, OneThatStoodStillMovesOffInThePoseOfWhatItDoes) {
  for (const bool chasing : {true, false}) {
    Open(kRoute + Guard("Guard", 12, 12, "waypoints: /Route"));
    const CharacterSkin& skin = *guard().skin;
    guard().SetChasing(chasing);
    // Standing still shows the idle pose without ending the chase or patrol, so the run or walk
    // pose has to be put back from the state afterwards.
    guard().standStill = true;
    Step();
    EXPECT_TRUE(CharacterSkin::IsShown(skin.idle)) << chasing;

    guard().standStill = false;
    Step();
    const CharacterSkin::Pose& moving = chasing ? skin.run : skin.walk;
    EXPECT_TRUE(CharacterSkin::IsShown(moving)) << chasing;
    EXPECT_FALSE(CharacterSkin::IsShown(skin.idle)) << chasing;
    EXPECT_EQ(skin.currentPose, moving) << chasing;
  }
}

TEST_F(PatrolTest, ABusyPatrolFreezesAndThawsWithTheGamesOwnTime) {
  Open(kRoute + Guard("Guard", 12, 12, "waypoints: /Route"));
  LevelRun::AddNpcTimer(1);
  Step();
  const Vector3 before = guard().transform().position();
  GameManager::SetBusy(true);
  RunFor(2);
  GameManager::SetBusy(false);
  // With the step before, just over 0.9 of the timer's one second is used, as the two busy seconds
  // do not count. The 0.3 seconds below take it past the end.
  RunFor(0.9f);
  EXPECT_TRUE(CharacterSkin::IsShown(guard().skin->frozenPose));
  EXPECT_FALSE(guard().freeIndicator->activeSelf());
  EXPECT_EQ(guard().transform().position(), before);
  RunFor(0.3f);
  EXPECT_TRUE(CharacterSkin::IsShown(guard().skin->walk));
  EXPECT_NE(guard().transform().position(), before);
}

TEST_F(PatrolTest, ASummonsReachesTheFreeAndNearEvenIfAHandlerHidesOne) {
  Open(Guard("Guard", 10, 10) + Guard("Shy", 11, 12) + Guard("Near", 13, 10) +
       Guard("Busy", 10, 13) + Guard("Far", 16, 10));
  guard("Busy").AddBusyTime(5);
  // Shy is about 2.2 units away, within the four, and leaves play in the middle of the summons.
  // Near, at 3, must still be reached; Busy is as close but not free, and Far is at 6.
  guard("Shy").onSummoned.AddListener(&guard(), [] { Find("Shy").SetActive(false); });
  guard().SummonNpcsNear(4);
  EXPECT_EQ(guard("Near").state, NpcState::Investigate);
  EXPECT_EQ(guard("Busy").state, NpcState::Patrol);
  EXPECT_EQ(guard("Far").state, NpcState::Patrol);
  Find("Guard").SetActive(false);  // Or the crowd push would keep the other from arriving.
  EXPECT_TRUE(RunUntil([] { return guard("Near").state == NpcState::Patrol; }, 3));
}

}  // namespace

}  // namespace hedgelight
