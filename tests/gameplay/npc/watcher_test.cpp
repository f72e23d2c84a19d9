/*
 * Stands a player in front of a scarecrow and checks its cycle: it sleeps until its field is
 * entered, looks three times, winds up and sends out an arm that takes the player or a pumpkin on
 * the way. The phases switch marker objects on and off, and the tests wait on those. A taken
 * pumpkin starts a scene that keeps the geese busy, and lingering close by leads to a grab of its
 * own.
 */
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/npc/watcher_npc.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

// Rows count up from the bottom: the scarecrow is at Cell(5, 5), the player at Cell(5, 0) and the
// bush at Cell(10, 2).
constexpr char kField[] = R"(,,,,,,,,,,,
,,,,,s,,,,,
,,,,,,,,,,,
,,,,,,,,,,,
,,,,,,,,,,B
,,,,,,,,,,,
,,,,,P,,,,,)";

/// Three looks, the pause after them, and the wind-up.
constexpr float kFirstReachSeconds = 11.0f;

class WatcherTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel(kField, "s: characters/scarecrow");
  }

  static GameObject& Part(const std::string& path) { return Find("Scarecrow/" + path); }
  static WatcherNpc& watcher() { return Find<WatcherNpc>("Scarecrow/Watch"); }
  static Npc& goose() { return *watcher().slotNpcs[0]; }
  static Vector3 Tip() { return watcher().armTip->position(); }

  /// Degrees are measured from straight ahead, which is south.
  static void StandAt(float distance, float degrees) {
    const Vector3 direction = Quaternion::Euler({0, degrees, 0}) * Vector3::back;
    PlacePlayer(watcher().transform().position() + direction * distance);
  }
  static void StandInTheOpen() { StandAt(6.5f, 0); }
  static void StandBehindAPumpkin() { StandAt(9, 56); }

  bool AwaitShown(const Ref<GameObject>& part, float seconds, bool shown = true) {
    return RunUntil([&] { return part->activeInHierarchy() == shown; }, seconds);
  }
  bool AwaitCatch(float seconds) {
    return RunUntil([] { return player().frozen; }, seconds);
  }
};

TEST_F(WatcherTest, SeesOnlyTheSectorInFrontOfIt) {
  // The cases lie just either side of the limits: about four units, and about 75 degrees from
  // straight ahead.
  const struct {
    float distance, degrees;
    bool seen;
  } cases[] = {{3.9f, 74, true}, {3.9f, -74, true}, {4.05f, 0, false}, {2, 76, false}};
  for (const auto& c : cases) {
    StandAt(c.distance, c.degrees);
    EXPECT_EQ(watcher().CanSeePlayer(), c.seen) << c.distance << " units, " << c.degrees;
  }
}

TEST_F(WatcherTest, AfterThreeLooksTheArmCatchesAPlayerWhoStandsStill) {
  EXPECT_FALSE(AwaitShown(watcher().lookMarker, 1)) << "It sleeps until its field is entered.";
  StandInTheOpen();
  EXPECT_FALSE(AwaitShown(watcher().reachMarker, kFirstReachSeconds - 0.1f));
  ASSERT_TRUE(AwaitShown(watcher().reachMarker, 0.4f));

  const Vector3 before = Tip();
  Step();
  // One frame's travel at 45 units a second.
  EXPECT_NEAR(Vector3::Distance(before, Tip()), 45 * kFrame, 0.01f);
  // The sleeve hangs from the shoulder by its own length, and its end must meet the hand.
  const Transform& sleeve = watcher().arm->transform();
  EXPECT_LT(Vector3::Distance(sleeve.position() - sleeve.up() * watcher().arm->size.y, Tip()),
            0.01f);

  GameManager::SetPaused(true);
  Step();
  const Vector3 paused = Tip();
  RunFor(2);
  EXPECT_EQ(Tip(), paused);
  GameManager::SetPaused(false);
  EXPECT_TRUE(AwaitCatch(0.5f));
}

TEST_F(WatcherTest, APlayerWalkingAcrossIsMissed) {
  StandInTheOpen();
  // The player sets off about 0.2 seconds before the reach, and so is under way when the hand
  // comes.
  RunFor(kFirstReachSeconds - 0.2f);
  player().virtualStick = Vector2::right;
  ASSERT_TRUE(AwaitShown(watcher().reachMarker, 0.5f));
  EXPECT_FALSE(AwaitCatch(1));
  player().virtualStick = Vector2::zero;
  EXPECT_TRUE(AwaitShown(watcher().armRoot, 1.3f, false));
  EXPECT_TRUE(AwaitShown(watcher().lookMarker, 0.1f));
}

TEST_F(WatcherTest, APumpkinOnTheWayIsTakenInsteadAndKeepsTheGeeseBusy) {
  StandBehindAPumpkin();
  ASSERT_TRUE(AwaitShown(Part("Pumpkins/B"), 12, false));
  EXPECT_EQ(watcher().firstTaken, 1);
  EXPECT_TRUE(Part("Watch/Hoard/B").activeSelf());
  EXPECT_TRUE(goose().IsBusy());
  // Read at the moment of the take, before the arm shortens. It draws in at 15 units a second, so
  // a length of 6 would add 0.4 seconds to the scene.
  const float pullIn = watcher().arm->size.y / 15;
  const float start = Time::time();

  ASSERT_TRUE(AwaitShown(watcher().grabSceneA, 2));
  EXPECT_TRUE(CharacterSkin::IsShown(watcher().slotSkins[1]->frozenPose));
  GameManager::SetPaused(true);
  // If these ten seconds counted, the time measured below would be over 19 seconds, not a little
  // over 9.
  RunFor(10, 0.05f);
  GameManager::SetPaused(false);

  ASSERT_TRUE(RunUntil([] { return !goose().IsBusy(); }, 9));
  EXPECT_NEAR(Time::time() - start, 9.25f + pullIn, 0.1f);
  EXPECT_TRUE(AwaitShown(watcher().lookMarker, 1.1f));
  EXPECT_FALSE(player().frozen);
}

TEST_F(WatcherTest, TheHandFindsAPumpkinBesideItsWayAtAnyFrameRate) {
  // At 60 frames a second the hand passes within 1.91 of the pumpkin, and a step of a 30th or a
  // 20th of a second would carry it from 2.03 short of the pumpkin to 2.02 past it.
  for (const float rate : {20.0f, 30.0f, 60.0f, 144.0f}) {
    StartLevel(kField, "s: characters/scarecrow");
    StandInTheOpen();
    const Vector3 shoulder = Tip();
    const Vector3 along = (player().transform().position() - shoulder).normalized();
    const Vector3 aside = Vector3::Cross(along, Vector3::up);
    // With a reach of two, a pumpkin 1.9 to the side can be touched for 0.62 units either way, the
    // root of 4 - 3.61, so along about 1.25 in all. At 45 units a second a 60th moves the hand
    // 0.75, but a 30th moves it 1.5, which can jump the whole stretch.
    Part("Pumpkins/B").transform().SetPosition(shoulder + along * 5.3f + aside * 1.9f);
    const auto decided = [] { return player().frozen || !Part("Pumpkins/B").activeSelf(); };
    ASSERT_TRUE(RunUntil(decided, 12, 1 / rate)) << rate;
    EXPECT_FALSE(player().frozen) << rate << " frames a second";
  }
}

TEST_F(WatcherTest, ItsGeeseWakeOneByOne) {
  watcher().eventRate = 1;
  StandInTheOpen();
  // The checks fall at 0.5, 1.5, 2.5 and 3.5 seconds, midway between wakings a second apart. After
  // the second goose the count stays where it is.
  for (const int awake : {0, 1, 2, 2}) {
    RunFor(0.5f);
    EXPECT_EQ(std::ssize(Npc::Registry), awake);
    EXPECT_EQ(Part("East Nest").activeSelf(), awake < 2);
    RunFor(0.5f);
  }
}

TEST_F(WatcherTest, LingeringUnderItsNoseEndsInAGrabWhateverTheSkin) {
  for (const bool skinChosen : {false, true}) {
    StartLevel(kField, "s: characters/scarecrow");
    // With a chosen skin the grab comes 7.4 to 8 seconds after the alert, and without one 3.9 to
    // 4.5.
    if (skinChosen) GameManager::Instance->chosenSkin = player().defaultSkin;
    StandInTheOpen();
    RunFor(0.1f);
    StandAt(3, 0);
    ASSERT_TRUE(AwaitShown(watcher().alertRoot, 3.6f));
    EXPECT_FALSE(AwaitCatch(skinChosen ? 7.4f : 3.9f));
    EXPECT_TRUE(AwaitCatch(0.6f)) << skinChosen;
  }
}

TEST_F(WatcherTest, WithNoPumpkinLeftEvenABushIsNoHelpAndTheFieldIsPutBack) {
  PlacePlayer(Cell(10, 2));
  StepFrames(4);
  for (const Ref<GameObject>& pumpkin : watcher().watchedItems) pumpkin->SetActive(false);
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance->busy; }, 10));
  ASSERT_TRUE(player().hidden);
  ASSERT_TRUE(AwaitCatch(3));

  RunFor(8, 0.05f);
  ASSERT_TRUE(FinishDialogue());
  EXPECT_TRUE(Part("Pumpkins/A").activeSelf());
  EXPECT_FALSE(watcher().armRoot->activeSelf());
  StandInTheOpen();
  EXPECT_TRUE(AwaitShown(watcher().lookMarker, 0.2f));
  EXPECT_TRUE(GameManager::IsGameplayActive());
}

TEST_F(WatcherTest, AShrunkenSignStopsItUntilACatchAndOnlyTheLastLifeRestoresItems) {
  StandInTheOpen();
  watcher().SetEnabled(true);
  watcher().ShrinkSign();
  EXPECT_TRUE(AwaitShown(watcher().signPost, 0.5f, false));
  EXPECT_FALSE(AwaitShown(watcher().lookMarker, 1));

  Part("Pumpkins/A").SetActive(false);
  // One life comes first, while the pumpkin is still away; after the pass with none left it is
  // back, and could no longer show the difference.
  for (const int lives : {1, 0}) {
    run().lives = lives;
    watcher().AfterCatch();
    EXPECT_EQ(Part("Pumpkins/A").activeSelf(), lives == 0);
  }
  EXPECT_TRUE(AwaitShown(watcher().lookMarker, 0.1f));
}

TEST_F(WatcherTest, InCycleModeItChallengesAndReachesWithNobodyInSight) {
  watcher().cycleMode = true;
  StandInTheOpen();
  // Without its catch zone the hand does not freeze the player, so the cycle can be followed
  // through two rounds.
  Part("Watch/Arm/Shoulder/Sleeve/Wrist/Palm/Catch Zone").SetActive(false);
  for (int round = 0; round < 2; ++round) {
    for (const Ref<GameObject>& phase :
         {watcher().lookMarker, watcher().alertRoot, watcher().armRoot}) {
      ASSERT_TRUE(AwaitShown(phase, 10)) << phase->name;
    }
  }
}

}  // namespace
}  // namespace hedgelight
