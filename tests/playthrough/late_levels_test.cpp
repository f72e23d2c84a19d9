/*
 * Checks how the later levels hold up when the player is caught at awkward moments, and that the
 * last one leads on to the credits. Each test calls Begin first, then jumps to the moment it is
 * about by moving the player, setting the clock or firing a trigger. Whether a way is open is
 * judged by WalkingDistance, which finds no route through a shut gate.
 */
#include "core/achievements/achievement_counter.h"
#include "core/events/delayed_trigger.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/level/trigger_zone.h"
#include "gameplay/mechanics/jump_sequence.h"
#include "gameplay/mechanics/path_ride.h"
#include "gameplay/npc/npc.h"
#include "playthrough/pilot.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

constexpr float kLongFrame = 1.0f / 20.0f;

class LateLevelsTest : public LevelTest {
 protected:
  // The run's settings come last because they belong to the level that was just loaded.
  void Begin(const std::string& level) {
    LoadScene(level);
    pilot.ReadDialogue();
    LevelRun::AddNpcTimer(1000);
    run().lives = 99;
  }
  /// Leaves the owl talking.
  void GetCaught() {
    // Firing the level's own trigger gets the player caught at once, with no goose needed. The
    // caller has to read the dialogue before play goes on.
    Find<DelayedTrigger>("Level/Caught").Fire();
    pilot.WaitUntil([] { return Find("Level/Greeting").activeSelf(); }, "the owl", 2);
  }

  Pilot pilot{kLongFrame};
};

TEST_F(LateLevelsTest, EveryMagpieOpensItsWicketThoughThePlayerIsCaughtInMidRace) {
  Begin("level_09");
  pilot.SetRunning(true);
  for (const Ref<PathRide>& magpie : FindObjectsOfType<PathRide>(true)) {
    // A point 4 past the end of the magpie's path, behind the wicket: out of reach before the
    // flight and within reach after it.
    const Vector3 beyond =
        magpie->path->GetChild(magpie->path->childCount() - 1).position() + Vector3::forward * 4;
    EXPECT_FALSE(pilot.WalkingDistance(beyond));
    // The path's second point lies on the magpie's way, so waiting there gets the player bowled
    // over.
    pilot.WalkTo(magpie->path->GetChild(1).position());
    pilot.WaitUntil([] { return player().frozen; }, "being bowled over");
    pilot.ReadDialogue();
    pilot.WaitUntil([&] { return !magpie->gameObject().activeSelf(); }, "the magpie");
    EXPECT_TRUE(pilot.WalkingDistance(beyond));
  }
  // Misses start at 1, so 4 stands for three catches.
  EXPECT_EQ(run().misses, 4);
}

TEST_F(LateLevelsTest, ThreeRingsOfTheHandBellReachItsCounterAndDazesDoNotAddUp) {
  Begin("level_10");
  Npc& goose = Find<Npc>("Garden/Ada/Body");
  // Starts the goose with no daze, so that what is measured at the end comes from the bell alone.
  goose.busyTime = 0;
  PlacePlayer(Find("Garden/Hand Bell").transform().position() + Vector3::up * 0.05f);
  const AchievementCounter& counter = Find<AchievementCounter>("Garden/Hand Bell");
  while (counter.count < counter.threshold && run().elapsed < 20) pilot.Tap(KeyCode::E);
  // The loop above also gives up after 20 seconds of the run, so a counter that never fills fails
  // here instead of hanging the test.
  EXPECT_EQ(counter.count, counter.threshold);
  // Three dazes of 6 seconds would come to about 18 if they added up.
  EXPECT_NEAR(goose.busyTime, 6, 0.3f);
}

TEST_F(LateLevelsTest, MidnightComesByTheLevelsClockAndTheBarOutlivesACatch) {
  Begin("level_11");
  // Skips the first minute and a half of the level's clock.
  run().elapsed = 95;
  GetCaught();
  pilot.Wait(10);
  pilot.ReadDialogue();
  pilot.Wait(1);
  EXPECT_TRUE(Find("Countdown/Bar").activeInHierarchy());
  EXPECT_TRUE(Find("Brazier/Fire").activeSelf());

  pilot.Wait(4);
  EXPECT_FALSE(Find("Countdown/Bar").activeInHierarchy());
  EXPECT_FALSE(Find("Brazier/Fire").activeSelf());
  EXPECT_FALSE(Find("Chief/Crew").GetComponentsInChildren<TriggerZone>().empty());
}

TEST_F(LateLevelsTest, TheToadsCourtCanBeWonAfterACatchInEveryDance) {
  Begin("level_12");
  const JumpSequence& toad = Find<JumpSequence>("Toad/Sequence");
  const Vector3 throne = toad.transform().position();
  // Taken before the player is moved, so it is the level's start, outside the court.
  const Vector3 marsh = Pilot::position();
  const Vector3 lastGarden = throne + Vector3::forward * 10;
  PlacePlayer(throne + Vector3::up * 0.05f);
  pilot.Wait(0.2f);
  pilot.ReadDialogue();

  // The index has to keep step with the toad's own phase, since each turn ends by waiting for his
  // to pass it.
  for (int phase = 0; phase < 3; ++phase) {
    LevelRun::AddNpcTimer(1000);
    GetCaught();
    EXPECT_TRUE(pilot.WalkingDistance(throne)) << "the player comes back inside";
    EXPECT_FALSE(pilot.WalkingDistance(marsh));
    EXPECT_FALSE(pilot.WalkingDistance(lastGarden));

    // Play goes on at the worst moment: just before he lands on the checkpoint.
    const auto isOverhead = [&] {
      return toad.marker->activeSelf() && Vector3::Distance(toad.mark, Pilot::position()) < 1;
    };
    pilot.WaitUntil(isOverhead, "an aimed leap");
    pilot.ReadDialogue();
    // RunUntil must run out its 1.5 seconds: if the landing froze the player, the checkpoint would
    // be no place to come back to.
    EXPECT_FALSE(RunUntil([] { return player().frozen; }, 1.5f));
    pilot.Pursue([=] { return throne; }, [&] { return toad.phase > phase; }, "a dance");
    pilot.ReadDialogue();
  }
  // At this frame length 0.1 seconds is two frames, enough for the ways out to open after the last
  // dance.
  pilot.Wait(0.1f);
  EXPECT_TRUE(pilot.WalkingDistance(marsh));
  EXPECT_TRUE(pilot.WalkingDistance(lastGarden));
}

TEST_F(LateLevelsTest, TheLastLevelLeadsToTheCredits) {
  Begin("level_12");
  Find<DelayedTrigger>("Level/Finish").Fire();
  pilot.WaitUntil(
      [&] {
        // The condition does the tapping itself, so Return is pressed again each time it is
        // checked, until the level's run is gone.
        pilot.Tap(KeyCode::Return);
        return !LevelRun::Instance;
      },
      "the results", 10);
  EXPECT_EQ(SceneManager::activeSceneName(), "credits");
}

}  // namespace
}  // namespace hedgelight
