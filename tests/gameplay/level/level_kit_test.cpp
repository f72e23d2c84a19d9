/*
 * Plays whole small levels, drawn as text maps, and checks catches, hiding, sight, the exit, signs
 * and ground codes through the state the running level shows. A test starts its level first, then
 * places the player in a cell or feeds it input, runs simulated frames, and reads objects by their
 * path. Map rows are written from the top down, so the last row is row 0, and columns count from
 * 0. The time limits are part of the checks: a longer or shorter run can carry a test past the
 * moment it looks at.
 */
#include "core/events/delayed_trigger.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/format.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/npc/patrol_npc.h"
#include "support/input_helpers.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

// Both map characters add a point to the goose's route, and "1" also places the goose itself. In a
// bottom row of "1..2" the goose therefore starts at Cell(0, 0) and walks towards Cell(3, 0).
constexpr char kGoose[] = R"(
"1": {name: Goose, prefab: characters/goose}
"12": {parent: Goose/Route})";

class LevelKitTest : public LevelTest {
 protected:
  // The 0.2 seconds give whatever lies in the cell time to act on the player before the caller
  // looks.
  void Visit(float column, float row = 0) {
    PlacePlayer(Cell(column, row));
    RunFor(0.2f);
  }
  bool AwaitGreeting(float seconds) {
    return RunUntil([] { return Find("Level/Greeting").activeSelf(); }, seconds);
  }
};

TEST_F(LevelKitTest, ACatchCostsOneLifeAndSendsEveryoneBackCalm) {
  StartLevel("P.C#\n..##\n1..2", kGoose);
  Visit(2, 2);
  PlacePlayer(Cell(2.2f, 0));
  const int lives = run().lives;
  ASSERT_TRUE(RunUntil([] { return player().frozen; }, 5));
  // The player is already frozen by the first catch, so this second one must cost nothing: the
  // count below has to be one life down, not two.
  Find<DelayedTrigger>("Level/Caught").Fire();  // A second goose arrives.
  ASSERT_TRUE(AwaitGreeting(2));
  RunFor(3);

  EXPECT_EQ(run().lives, lives - 1);
  // The player began at Cell(0, 2), so standing near Cell(2, 2) shows that the earlier visit to
  // "C" moved the place of return.
  EXPECT_LT(Vector3::Distance(player().transform().position(), Cell(2, 2)), 1.0f);
  const PatrolNpc& goose = Find<PatrolNpc>("Garden/Goose/Body");
  EXPECT_EQ(goose.transform().position(), Cell(0, 0));
  EXPECT_EQ(goose.state, NpcState::Patrol);
  EXPECT_TRUE(FinishDialogue());
  EXPECT_FALSE(player().frozen);
}

// At 0.1 seconds a frame, twenty minutes are 12,000 frames, and more than 11,890 of them must make
// the request. The file may spend 12 lines at most on them, yet the times it reports must still
// add up to every request.
TEST_F(LevelKitTest, AHedgehogDozingForTwentyMinutesAsksEveryFrameYetTheLogStaysShort) {
  constexpr float kFrame = 0.1f;
  StartLevel("P.");
  RunFor(20 * 60, kFrame);
  const int requests = CountLogged(LogLevel::Error, "Achievement requested");
  const LogFileLines logged = ReadLogFile("error: Achievement requested");
  EXPECT_GT(requests, (20 * 60 - 11) / kFrame) << "the doze counts from ten seconds on";
  EXPECT_EQ(logged.times, requests);
  EXPECT_LE(logged.lines.size(), 12u);
}

TEST_F(LevelKitTest, TheLevelIsLostWhenNoLifeIsLeft) {
  StartLevel("P.");
  run().lives = 0;
  Find<DelayedTrigger>("Level/Caught").Fire();
  ASSERT_TRUE(AwaitGreeting(2));
  // Four presses are only the upper limit, since the loop stops once the greeting has closed. A
  // greeting that stays open fails the checks below instead of hanging the test.
  for (int i = 0; i < 4 && Find("Level/Greeting").activeSelf(); ++i) Tap(KeyCode::Return);
  EXPECT_TRUE(Find("Level/Lost").activeSelf());
  EXPECT_FALSE(GameManager::IsGameplayActive());
  EXPECT_EQ(run().lives, 0);
}

TEST_F(LevelKitTest, AGooseWalksPastAPlayerInABush) {
  StartLevel("....P\n1..B2", kGoose);
  PlacePlayer(Cell(3, 0));
  EXPECT_FALSE(RunUntil([] { return player().frozen; }, 8));
  Visit(3, 1);
  EXPECT_FALSE(player().hidden);
}

TEST_F(LevelKitTest, AGooseGivesUpOnAPlayerWhoHidesAtTheLastMoment) {
  StartLevel("....P\n1..B2", kGoose);
  const PatrolNpc& goose = Find<PatrolNpc>("Garden/Goose/Body");
  PlacePlayer(Cell(2.5f, 0));
  ASSERT_TRUE(RunUntil([&] { return goose.alerted; }, 3));
  // A tenth of a cell is the whole difference: at column 2.5 the goose sees the player, at 2.6 the
  // bush at column 3 already hides it. Moving the bush or either number can put both places on the
  // same side of that edge.
  PlacePlayer(Cell(2.6f, 0));
  ASSERT_TRUE(RunUntil([&] { return !goose.alerted; }, 3));
  EXPECT_FALSE(player().frozen);

  Visit(2.5f);
  EXPECT_TRUE(player().frozen) << "stepping out under its feet";
}

TEST_F(LevelKitTest, AHedgehogThatLeavesABushUnderAGooseIsCaughtThere) {
  StartLevel("....P\n1..B2", kGoose);
  const PatrolNpc& goose = Find<PatrolNpc>("Garden/Goose/Body");
  const Vector3 bush = Cell(3, 0);
  PlacePlayer(bush);
  ASSERT_TRUE(RunUntil([&] { return goose.standStill; }, 8)) << "it stands over the bush";
  ASSERT_TRUE(player().hidden);
  EXPECT_TRUE(RunUntil([&] { return !goose.standStill; }, 1.5f))
      << "a hedgehog that stays hidden within its reach does not keep it there";

  // It comes back the other way, and stands over the bush again.
  ASSERT_TRUE(RunUntil([&] { return goose.standStill; }, 8));
  // Most of the loom over the bush is used up here, so that it cannot be mistaken for the one that
  // the catch starts. It lasts 1.5 seconds at most, as checked above.
  RunFor(0.8f);
  ASSERT_TRUE(player().hidden);

  // Out of the leaves, yet within its reach, and beside it where it does not look.
  const Vector3 beside = goose.transform().position() + Vector3{0.0f, 0.0f, 0.75f};
  // Guards the set-up: this far from the bush the leaves cannot be what decides the outcome,
  // although the goose is only 0.75 away.
  ASSERT_GT(Vector3::Distance(beside, bush), 1.0f);
  PlacePlayer(beside);
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 0.1f));
  EXPECT_FALSE(goose.alerted) << "it never saw the hedgehog";

  // The loom that the bush began is over by now; the one that the catch began is not.
  RunFor(0.8f);
  EXPECT_TRUE(goose.standStill) << "it stands over the hedgehog it caught";
  EXPECT_TRUE(Find("Garden/Goose/Loom").activeSelf());
}

// A chase that ends beside the quarry, as a pursuit or a loom may, and begins again at the next
// look is the same sighting.
TEST_F(LevelKitTest, AGooseStopsShortOnceForEachSighting) {
  // Two frame rates, because the stop is timed and must not depend on the length of a frame.
  for (const float rate : {30.0f, 60.0f}) {
    StartLevel("....P\n.....\n1...2", kGoose);
    PatrolNpc& goose = Find<PatrolNpc>("Garden/Goose/Body");
    PlacePlayer(Cell(3, 0));
    ASSERT_TRUE(RunUntil([&] { return goose.alerted; }, 3, 1 / rate));
    EXPECT_TRUE(goose.standStill) << rate << " fps: it stops short at first sight";
    RunFor(0.7f, 1 / rate);
    ASSERT_FALSE(goose.standStill);

    // Ends the chase by hand while the player is still in view, so the very next frame starts it
    // again. That counts as the same sighting, and the goose must not stop a second time.
    goose.SetChasing(false);
    Step(1 / rate);
    ASSERT_TRUE(goose.alerted) << rate << " fps";
    EXPECT_FALSE(goose.standStill) << rate << " fps: it runs on";

    PlacePlayer(Cell(0, 2));
    ASSERT_TRUE(RunUntil([&] { return !goose.alerted; }, 3, 1 / rate));
    RunFor(0.5f, 1 / rate);
    // The motor's input is flat, so its y becomes z in the world. Three units along this heading
    // lie straight ahead of the goose, which lets it see the player at once after having lost it.
    const Vector3 heading{goose.motor->input.x, 0.0f, goose.motor->input.y};
    PlacePlayer(goose.transform().position() + heading * 3.0f);
    ASSERT_TRUE(RunUntil([&] { return goose.alerted; }, 0.1f, 1 / rate));
    EXPECT_TRUE(goose.standStill) << rate << " fps: it stops short at a new sighting";
  }
}

TEST_F(LevelKitTest, AStartledGooseSetsOffInItsRunPose) {
  StartLevel("P....\n.....\n1...2", kGoose);
  const PatrolNpc& goose = Find<PatrolNpc>("Garden/Goose/Body");
  const CharacterSkin& skin = *goose.skin;
  PlacePlayer(Cell(3, 0));
  ASSERT_TRUE(RunUntil([&] { return goose.alerted; }, 3));
  PlacePlayer(Cell(0, 2));  // Out of its way, so that the chase goes on.
  RunFor(0.3f);
  EXPECT_TRUE(CharacterSkin::IsShown(skin.idle)) << "it stops short";
  EXPECT_EQ(goose.motor->speed, 0.0f);

  // The two runs bracket the stop: at 0.3 seconds after the sighting the goose still stands, and
  // at 0.8 it must be at full run speed.
  RunFor(0.5f);
  ASSERT_TRUE(goose.alerted);
  EXPECT_EQ(goose.motor->speed, goose.runSpeed);
  EXPECT_TRUE(CharacterSkin::IsShown(skin.run));
  EXPECT_FALSE(CharacterSkin::IsShown(skin.idle));
  EXPECT_EQ(skin.currentPose, skin.run);
}

TEST_F(LevelKitTest, TheGateOpensWithTheLastLanternOnly) {
  StartLevel("P.L.L.L.E");
  // The middle lantern comes first, so the gate cannot pass by counting on an order. The bars are
  // checked before each visit, hence also with two of the three lanterns lit.
  for (const float column : {4.0f, 2.0f, 6.0f}) {
    EXPECT_TRUE(Find("Level/Exit/Bars").activeSelf());
    Visit(column);
  }
  EXPECT_FALSE(Find("Level/Exit/Bars").activeSelf());
  Visit(8);
  EXPECT_TRUE(Find("Level/Results").activeSelf());
}

TEST_F(LevelKitTest, ASignOpensAndClosesOnTheSameKey) {
  StartLevel("Ps", R"("s": {prefab: props/sign, with: {text: level_01.geese}})");
  Visit(1);
  for (const KeyCode key : {KeyCode::E, KeyCode::PadSouth, KeyCode::E}) {
    TiltStick({});
    Tap(key);
    int presses = 0;
    // The first tap opened the sign. Two lines at two presses each make the four expected here,
    // and the limit of 10 ends the loop if the sign never closes.
    for (; !GameManager::IsGameplayActive() && presses < 10; ++presses) Tap(key);
    EXPECT_EQ(presses, 4) << "two lines, each completed and then left";
  }
}

TEST_F(LevelKitTest, TheBlinkCrossesAFenceAndTheHeroReappears) {
  StartWithSave(R"({"itemStates": [2, 2]})");
  StartLevel("P|..#");
  TiltStick(Vector2::right);
  RunFor(0.6f);
  // Walking alone must fail at the fence in column 1; otherwise the crossing below would prove
  // nothing about the blink.
  EXPECT_LT(player().transform().position().x, Cell(1, 0).x);
  Tap(KeyCode::Space);
  Tap(KeyCode::Space);
  RunFor(0.2f);
  EXPECT_GT(player().transform().position().x, Cell(2, 0).x);
  EXPECT_TRUE(player().motor->CurrentRenderer()->enabled());
}

// The crown is only a picture. What stops the hedgehog is the trunk, wherever it comes from.
TEST_F(LevelKitTest, ATreeStopsThePlayerAtTheFootOfItsTrunk) {
  StartLevel("P....\n.....\n..T..\n.....\n.....");
  const Vector3 foot = Cell(2, 2) + Vector3{0.0f, 0.0f, -0.5f};
  for (const Vector2 way : {Vector2::right, Vector2::left, Vector2::up, Vector2::down}) {
    const Vector3 from{way.x, 0.0f, way.y};
    PlacePlayer(foot + from * 3.0f);
    TiltStick(-way);
    RunFor(1.5f);
    TiltStick({});
    const Vector3 stop = player().transform().position() - foot;
    // A positive product means the player is still on the side it came from. Coming from the
    // right, for example, it starts at x = 3 from the foot and must end between 0 and 1.
    EXPECT_GT(Vector3::Dot(stop, from), 0.0f) << Format("{}", from) << ": it went through";
    EXPECT_LT(stop.magnitude(), 1.0f) << Format("{}", from) << ": it stopped short";
  }
}

// A goose sees through the leaves as through open air, so a crown thins out over a hedgehog that it
// would otherwise hide from the player.
TEST_F(LevelKitTest, AGooseSeesNoHedgehogUnderACrownThatThePlayerCannotSee) {
  const struct {
    const char* ground;
    bool tree;
  } grounds[] = {{"..T..", true}, {".....", false}};
  const struct {
    const char* where;
    float north;
    bool underTheCrown;
  } spots[] = {{"under the crown", 1.6f, true}, {"beyond it", 3.6f, false}};
  // To one side of the trunk, so that the trunk is not in the way.
  const Vector3 line = Cell(2, 1) + Vector3{0.8f, 0.0f, -0.5f};

  for (const auto& ground : grounds) {
    StartLevel(Format("P...2\n.....\n{}\n1....", ground.ground), kGoose);
    PatrolNpc& goose = Find<PatrolNpc>("Garden/Goose/Body");
    goose.AddBusyTime(100);  // So that it stays where it is put and catches nobody.
    for (const auto& spot : spots) {
      const std::string where =
          Format("{} {}", ground.tree ? "a tree:" : "open ground:", spot.where);
      PlacePlayer(line + Vector3{0.0f, 0.0f, spot.north});
      RunFor(0.6f);
      // The goose is put in place only after the frames have run, and it is asked directly. No
      // further frame can move it or turn it before the answer.
      goose.transform().SetPosition(line + Vector3{0.0f, 0.0f, -1.2f});
      goose.motor->input = Vector2::up;
      EXPECT_TRUE(goose.CanSeePlayer()) << where;
      if (!ground.tree) continue;
      // Only the player's place may thin the crown: 1.6 north of the line must bring the strength
      // below 0.6, and 3.6 must not.
      const float strength = Find<SpriteRenderer>("Garden/Tree").color.a;
      EXPECT_EQ(strength < 0.6f, spot.underTheCrown) << where << ": " << strength;
    }
  }
}

TEST_F(LevelKitTest, FeetFindEachSurfaceAboveTheLawn) {
  // Each character stands in the column whose number is its ground code, so the loop uses one
  // number for both. A new code needs its character at the matching column.
  StartLevel(",P=_MI~");
  for (int code = 0; code <= CharacterSkin::kWaterCode; ++code) {
    Visit(static_cast<float>(code));
    EXPECT_EQ(player().motor->skin->groundCode, code);
  }
}

}  // namespace
}  // namespace hedgelight
