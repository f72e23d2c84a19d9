/*
 * Checks a gnome that sleeps until the player comes near and afterwards walks only while the
 * player looks away. Most tests place the player with Stand, which sets the facing and the
 * distance, and then read whether the gnome moved, whom it follows or how often it announced the
 * approach. The gnome stands at column 10, so a player to its left looks at it when facing D.
 */
#include "gameplay/npc/facing_indicator.h"

#include "gameplay/npc/patrol_centre_selector.h"
#include "gameplay/npc/patrol_npc.h"
#include "support/input_helpers.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class GnomeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel(
        "............#.#.....\n"
        "............###.....\n"
        "P.........g.........",
        R"("g": characters/gnome)");
  }
  static void Stand(float column, KeyCode facing) {
    // The facing comes first, because a tap may shift the player; placing it afterwards makes the
    // column exact.
    Tap(facing);
    PlacePlayer(Cell(column, 0));
  }
  bool Moves() {
    // Lets the gnome react to the new placing before its position is taken, so that only the
    // movement that follows counts.
    StepFrames(3);
    const Vector3 before = gnome().transform().position();
    RunFor(0.2f);
    return gnome().transform().position() != before;
  }

  static PatrolNpc& gnome() { return Find<PatrolNpc>("Gnome/Body"); }
};

TEST_F(GnomeTest, SleepsUntilApproachedAndThenMovesOnlyBehindThePlayersBack) {
  // The order matters: the first case finds the gnome asleep, and the later ones need it awake.
  // Column 4.5 is too far to wake it, 5.5 is near enough.
  const struct {
    float column;
    KeyCode facing;
    bool moves;
  } cases[] = {{4.5f, KeyCode::A, false},
               {5.5f, KeyCode::D, false},
               {5.5f, KeyCode::A, true},
               {14, KeyCode::A, false},
               {14, KeyCode::D, true}};
  for (const auto& c : cases) {
    Stand(c.column, c.facing);
    EXPECT_EQ(Moves(), c.moves) << c.column;
    EXPECT_EQ(Find("Gnome/Body/Skin/Walk").activeSelf(), c.moves) << c.column;
  }
  GameManager::SetPaused(true);
  EXPECT_FALSE(Moves());
  GameManager::SetPaused(false);
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 4));
}

TEST_F(GnomeTest, AnnouncesEachApproachOnceExceptInStaticMode) {
  int approaches = 0;
  Find<FacingIndicator>("Gnome/Body").onNear.AddListener(&gnome(), [&] { ++approaches; });
  for (const bool isStatic : {false, true}) {
    Npc::SetStaticMode(isStatic);
    // Two of these steps cross from far to near, the first and the fourth. Moving from 5.5 to 6 is
    // no new approach, and the static round must leave the total at 2.
    for (const float column : {5.5f, 6.0f, 4.5f, 5.5f, 4.5f}) {
      Stand(column, KeyCode::D);
      Step();
    }
    EXPECT_EQ(approaches, 2);
  }
}

TEST_F(GnomeTest, StalksOnlyAPlayerWhomItCanReachInsideItsTerritory) {
  const auto stalks = [this](Vector3 place) {
    PlacePlayer(place);
    StepFrames(3);
    if (gnome().waypoints == &player().transform()) return true;
    EXPECT_EQ(gnome().waypoints->name(), "Route");
    return false;
  };
  EXPECT_TRUE(stalks(Cell(6, 0)));
  // Nearer than column 6, but in a pocket that walls close on three sides, so the gnome cannot get
  // there.
  EXPECT_FALSE(stalks(Cell(13, 2)));
  EXPECT_FALSE(stalks(Cell(0, 0)));
  EXPECT_TRUE(stalks(Cell(6, 0)));
  Npc::SetStaticMode(true);
  EXPECT_FALSE(stalks(Cell(6, 0)));
}

TEST_F(GnomeTest, ARespawnTurnsItBackToStoneOnItsPlinth) {
  Stand(6, KeyCode::A);
  ASSERT_TRUE(RunUntil([] { return !GameManager::IsGameplayActive(); }, 6));
  ASSERT_TRUE(FinishDialogue());
  EXPECT_FALSE(Moves());
  EXPECT_EQ(gnome().state, NpcState::Held);
  EXPECT_EQ(gnome().transform().position(), Cell(10, 0));
  EXPECT_TRUE(Find("Gnome/Body/Skin/Idle").activeSelf());

  Stand(6, KeyCode::A);
  EXPECT_TRUE(Moves());
}

}  // namespace
}  // namespace hedgelight
