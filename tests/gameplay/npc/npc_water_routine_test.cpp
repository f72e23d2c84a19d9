/*
 * Plays a pond level and follows a lurking pike through its phases: bubbling under water,
 * emerging, running loose, lunging at a player in reach and sinking again. The tests place the
 * player, set the run's clock and let time pass, then read the phase from which pose or feat
 * object is active. The clock decides when a stirred pike rises, at the next multiple of ten
 * seconds.
 */
#include "gameplay/npc/npc_water_routine.h"

#include "core/events/delayed_trigger.h"
#include "core/events/event_relay.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/npc/patrol_npc.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class PikeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel(
        "P.............~~~~~\n"
        "..............~~p~~\n"
        "..............~~~~~",
        R"("p": [garden/deep_water, characters/pike])");
  }

  /// Seconds until the pose or feat of that name shows, or a negative number if it never does.
  float SecondsUntil(const std::string& pose) {
    const float start = Time::time();
    return RunUntil([&] { return Shows(pose); }, 20) ? Time::time() - start : -1.0f;
  }
  // Half a second short of ten, so a pike with the player near rises about 0.5 seconds later.
  void Stir(float column) {
    run().elapsed = 9.5f;
    PlacePlayer(Cell(column, 1));
  }
  void Respawn() {
    Find<DelayedTrigger>("Level/Respawn").Fire();
    Step();
    ASSERT_TRUE(FinishDialogue());
  }

  // Asks for the whole chain of parents to be active, so Bubbles counts as shown only while
  // Submerged is too.
  static bool Shows(const std::string& pose) {
    return pike().skin->transform().Find(pose)->gameObject().activeInHierarchy();
  }
  static PatrolNpc& pike() { return Find<PatrolNpc>("Pike/Body"); }
  static NpcWaterRoutine& lurker() { return Find<NpcWaterRoutine>("Pike/Body/Lurker"); }
};

TEST_F(PikeTest, BubblesHarmlesslyUntilTheClocksNextTenWhichAPauseDelays) {
  run().elapsed = 23.4f;
  PlacePlayer(Cell(16, 1));
  RunFor(2);
  EXPECT_TRUE(Shows("Feats/Submerged/Bubbles"));
  // The clock is at 25.4 here. If the eight paused seconds counted, it would stand at 33.4, past
  // the 30 checked below.
  GameManager::SetPaused(true);
  RunFor(8);
  GameManager::SetPaused(false);

  ASSERT_GT(SecondsUntil("Feats/Emerge"), 0);
  EXPECT_NEAR(run().elapsed, 30.0f, 0.05f);
  EXPECT_FALSE(player().frozen);
  EXPECT_NEAR(SecondsUntil("Run"), 0.5f, 0.04f);
}

TEST_F(PikeTest, MarksItsBiteAndGloatsOnlyOverACatch) {
  for (const bool dodges : {true, false}) {
    Stir(13);
    ASSERT_TRUE(RunUntil([] { return lurker().watching; }, 3));
    // Just inside its reach, and always as far off.
    ASSERT_TRUE(RunUntil(
        [] {
          if (Shows("Feats/Lunge")) return true;
          PlacePlayer(pike().transform().position() + Vector3::left * 2.6f);
          return false;
        },
        1.1f));
    RunFor(0.2f);
    EXPECT_TRUE(lurker().lungeMarker->activeSelf());
    EXPECT_FALSE(player().frozen);
    // The lunge lasts 0.6 seconds, 0.2 of them gone here, so a step aside still gets out of the
    // bite.
    if (dodges) PlacePlayer(player().transform().position() + Vector3::forward * 1.5f);

    EXPECT_NEAR(SecondsUntil(dodges ? "Run" : "Feats/Gloat"), 0.4f, 0.05f);
    EXPECT_EQ(player().frozen, !dodges);
    Respawn();
  }
}

TEST_F(PikeTest, SinksOnlyInWaterAndCanThenBeStirredAgain) {
  Stir(12);
  ASSERT_GT(SecondsUntil("Run"), 0);
  PlacePlayer(Cell(0, 1));
  // Column 0 is dry land, so when its time out has run down the pike still stays out until it is
  // back in water.
  ASSERT_TRUE(RunUntil([] { return lurker().outTime <= 0; }, 9));
  EXPECT_TRUE(lurker().StaysOut());

  ASSERT_GT(SecondsUntil("Feats/Sink"), 0.3f);
  EXPECT_EQ(pike().skin->groundCode, CharacterSkin::kWaterCode);
  EXPECT_NEAR(SecondsUntil("Feats/Submerged"), 1.1f, 0.04f);
  EXPECT_FALSE(pike().alerted);
  EXPECT_TRUE(lurker().waterMarker->activeSelf());

  Stir(12);
  EXPECT_NEAR(SecondsUntil("Feats/Emerge"), 0.5f, 0.1f);
}

TEST_F(PikeTest, ARespawnInAnyPhasePutsItBackUnderAndReadyToRise) {
  for (const char* phase : {"Feats/Submerged/Bubbles", "Feats/Emerge", "Run"}) {
    Stir(12);
    ASSERT_GT(SecondsUntil(phase), 0) << phase;
    Respawn();
    RunFor(2);
    EXPECT_TRUE(Shows("Feats/Submerged")) << phase;
    EXPECT_FALSE(Shows(phase)) << phase;
    EXPECT_EQ(pike().transform().position(), Cell(16, 1)) << phase;
  }
}

TEST_F(PikeTest, EnragedItRisesRedAtOnceAndNeverSinks) {
  Find<EventRelay>("Pike/Enrage").Invoke();
  EXPECT_EQ(pike().skin->name(), "Red Skin");
  EXPECT_TRUE(Shows("Feats/Emerge"));
  Respawn();
  RunFor(1);
  pike().standStill = true;
  RunFor(9);
  EXPECT_TRUE(lurker().watching);
  // Ten seconds on, the count has not gone down, where an ordinary one ran out within nine.
  EXPECT_NEAR(lurker().outTime, 9999.0f, 0.1f);
}

}  // namespace
}  // namespace hedgelight
