/*
 * Sets a fox on a player to check how it hunts: by sight, by scent, by a search after a long wait
 * and by slipping through dens. Its PatrolNpc sees, walks and chases, while a SeekerNpc steers
 * that and can hide the body for a while. The tests place either side by hand, and read the
 * outcome from the fox's state, the visibility of its body and whether the player is frozen, which
 * is what a catch does.
 */
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/npc/seeker_npc.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

constexpr char kMap[] = R"(,,,,,,,,,,,,,,,,,,,,
,,,,,,,,,,,,,,,,,,,,
,###d#########e###,,
,,,,,,,,,,,,,,,,,,,,
,,,,,,,,,,,,,,,,,,,,
f,,,,,,,,,,,,,,,,,,P)";

// The override leaves one child in the route, so the fox's rounds have a single point, at its own
// starting cell.
constexpr char kLegend[] = R"(
d: [{name: West Den, prefab: props/den}, garden/wall]
e: [{name: East Den, prefab: props/den}, garden/wall]
f: {prefab: characters/fox, with: {dens: [../West Den, ../East Den], routes: [Route]}, overrides: {Route: {children: [{}]}}})";

class SeekerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel(kMap, kLegend);
  }

  static SeekerNpc& seeker() { return Find<SeekerNpc>("Fox/Body"); }
  static PatrolNpc& fox() { return *seeker().npc; }
  // Asks about the body's renderer, since a vanished fox is still there and running its timers.
  static bool Visible() { return fox().bodyRenderer->gameObject().activeSelf(); }
  static float GapTo(Vector3 point) {
    return Vector3::Distance(fox().transform().position(), point);
  }
  static float GapTo(std::string_view path) { return GapTo(Find(path).transform().position()); }

  /// The fox runs east after a player four units ahead.
  void StartChase() {
    // Two columns make the four units, so a column is two units wide.
    PlacePlayer(Cell(2, 0));
    ASSERT_TRUE(RunUntil([] { return fox().alerted; }, 1));
    Step();
  }
};

TEST_F(SeekerTest, SlipsThroughADenUnseenAndHarmlessAndAPauseHoldsIt) {
  const Vector3 mouth = Cell(4, 1.8f);
  fox().transform().SetPosition(mouth);
  StepFrames(3);
  EXPECT_FALSE(Visible());
  EXPECT_TRUE(seeker().poof->activeSelf());
  EXPECT_EQ(seeker().destMarker->transform().position(),
            Find("West Den/North").transform().position());

  PlacePlayer(mouth);
  RunFor(0.4f);
  EXPECT_FALSE(player().frozen);
  PlacePlayer(Cell(19, 0));
  GameManager::SetPaused(true);
  // The pause falls in the middle of the passage. Only the two stretches of 0.4 seconds may count,
  // so the fox is still hidden at about 0.8 and comes out by about 1.1; three more seconds would
  // have brought it out already.
  RunFor(3, 0.05f);
  GameManager::SetPaused(false);
  RunFor(0.4f);
  EXPECT_FALSE(Visible());
  EXPECT_LT(GapTo(mouth), 0.3f);

  ASSERT_TRUE(RunUntil(Visible, 0.3f));
  EXPECT_LT(GapTo("West Den/North"), 0.1f);
  RunFor(0.9f);
  EXPECT_TRUE(seeker().routine);
  EXPECT_GT(GapTo("West Den/North"), 1.0f);
  EXPECT_TRUE(fox().freeIndicator->activeSelf());
}

TEST_F(SeekerTest, FollowsTheScentOfANearPlayerAndInTimeSearchesForAFarOne) {
  PlacePlayer(Cell(5.5f, 0));
  // The player is eleven units off, too far for the scent, so the fox sets out only after a long
  // wait, between 11.5 and 12.5 seconds.
  EXPECT_FALSE(RunUntil([] { return fox().state == NpcState::Investigate; }, 11.5f));
  EXPECT_FALSE(seeker().following);
  EXPECT_TRUE(RunUntil([] { return fox().state == NpcState::Investigate; }, 1));
  EXPECT_EQ(fox().targetPoint, player().transform().position());
  EXPECT_TRUE(RunUntil([] { return seeker().following; }, 1));
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 4));
}

TEST_F(SeekerTest, SkipsOneRoutePointForEachUnitOnItsClock) {
  seeker().routePoints.resize(4, seeker().routePoints.front());
  seeker().routeIndex = 1;
  seeker().seekClock = 2.4f;
  // A clock of 2.4 gives steps of two: 1 + 2 is 3, and 3 + 2 is 5, which wraps round the four
  // points to 1.
  for (const int expected : {3, 1}) {
    seeker().AdvancePoint();
    EXPECT_EQ(seeker().routeIndex, expected);
  }
}

TEST_F(SeekerTest, RemembersAPlayerWhoOutrunsItAndGrowsImpatientOnce) {
  int outruns = 0;
  seeker().onOutrun.AddListener(&seeker(), [&] { ++outruns; });
  StartChase();
  player().running = true;
  player().virtualStick = Vector2::right;
  RunFor(1.2f);
  EXPECT_EQ(outruns, 1);
  EXPECT_GT(seeker().seekClock, 1.6f);
  EXPECT_FALSE(fox().CanSeePlayer());
  // Though it no longer sees the player, its goal has kept up with them.
  EXPECT_LT(Vector3::Distance(fox().targetPoint, player().transform().position()), 0.3f);
}

TEST_F(SeekerTest, WhenHuntingItLandsAheadOfThePlayer) {
  const struct {
    float column, lead;
  } cases[] = {{6, 6}, {14, 8}, {16, 6}};  // In the open, short of the wall, and too close to it.
  for (const auto& c : cases) {
    StartLevel("f,,,,,,,,,,,,,,,,,,,,\n,,,,,,,,,,,,,,,,,,#,P", "f: characters/fox");
    // For column 6 the player starts at column 5.5, and six units on is three columns, so the fox
    // should come out at 8.5.
    const Vector3 start = Cell(c.column - 0.5f, 0);
    PlacePlayer(start);
    player().motor->input = Vector2::right;
    seeker().hunting = true;
    seeker().seekClock = 32 * 1.1f;
    StepFrames(2);
    ASSERT_FALSE(Visible());
    ASSERT_TRUE(RunUntil(Visible, 1.1f));
    EXPECT_LT(GapTo(start + Vector3::right * c.lead), 0.1f) << c.column;
  }
}

TEST_F(SeekerTest, InStaticModeItWaitsAndDozesThenResumesFromADen) {
  const CharacterSkin& skin = *fox().skin;
  StartChase();
  Npc::SetStaticMode(true);
  RunFor(1);
  EXPECT_EQ(fox().state, NpcState::Held);
  EXPECT_TRUE(CharacterSkin::IsShown(skin.idle));
  RunFor(8.2f);
  EXPECT_TRUE(CharacterSkin::IsShown(skin.longIdle));
  EXPECT_FALSE(player().frozen);

  Npc::SetStaticMode(false);
  StepFrames(2);
  EXPECT_FALSE(Visible());
  ASSERT_TRUE(RunUntil([] { return fox().state == NpcState::Chase; }, 2.1f));
  EXPECT_LT(GapTo("West Den"), 3.6f);
  EXPECT_EQ(skin.currentPose, skin.run);
  EXPECT_FALSE(CharacterSkin::IsShown(skin.longIdle));
}

TEST_F(SeekerTest, ComesOutOfTheNearestShownDenOnOpenGround) {
  const struct {
    float column;
    bool westShown;
    std::string_view den;
  } cases[] = {{4, true, "West Den"}, {13, true, "East Den"}, {4, false, "East Den"}};
  for (const auto& c : cases) {
    StartLevel(kMap, kLegend);
    Find("West Den").SetActive(c.westShown);
    StartChase();
    Npc::SetStaticMode(true);
    ASSERT_TRUE(RunUntil([] { return seeker().caughtUp; }, 1));
    // At column 4 the west den is nearest, and at column 13 the east one, which is at 14. With the
    // west den hidden, the third case must go ten columns east.
    fox().transform().SetPosition(Cell(c.column, 1));
    Npc::SetStaticMode(false);
    ASSERT_TRUE(RunUntil([] { return fox().state == NpcState::Chase; }, 2.1f));

    const Vector3 out = fox().transform().position();
    EXPECT_LT(GapTo(std::string(c.den) + "/North"), 0.1f) << c.column << ", to " << c.den;
    const std::optional<Vector3> ground = CharacterMotor::SampleOnNavMesh(out);
    ASSERT_TRUE(ground);
    EXPECT_LT(Vector3::Distance(*ground, out), 0.1f) << c.column << ", to " << c.den;
  }
}

TEST_F(SeekerTest, WithNoDenItStopsWaitingAndGoesBackToItsRounds) {
  seeker().hideSpots.clear();
  StartChase();
  Npc::SetStaticMode(true);
  ASSERT_TRUE(RunUntil([] { return seeker().caughtUp; }, 1));
  fox().transform().SetPosition(Cell(5, 1));
  // Far from the fox, so that a new chase does not start in place of the return to patrol.
  PlacePlayer(Cell(19, 5));
  Npc::SetStaticMode(false);
  Step();
  EXPECT_FALSE(seeker().caughtUp);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(fox().state, NpcState::Patrol);
  EXPECT_TRUE(CharacterSkin::IsShown(fox().skin->walk));
  EXPECT_TRUE(RunUntil([] { return GapTo(Cell(0, 0)) < 1; }, 5)) << "its one route point";
  EXPECT_TRUE(fox().freeIndicator->activeSelf());
}

TEST_F(SeekerTest, IsOutOfPlayBetweenVanishAndReappear) {
  StartChase();
  seeker().Vanish();
  // The fox was chasing the player, so two seconds without a catch show that a vanished one cannot
  // touch them. Nor does it come back by itself.
  EXPECT_FALSE(RunUntil([] { return player().frozen || Visible(); }, 2));
  seeker().Reappear();
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 2));
}

}  // namespace
}  // namespace hedgelight
