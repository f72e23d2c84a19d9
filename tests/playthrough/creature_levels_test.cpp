/*
 * Plays the levels that have creatures in them, with a Pilot that walks, waits and reads dialogue
 * for the player. Each test loads a level through Begin, puts the player somewhere telling, and
 * steps the game until the creature has reacted or the time is up. `player().frozen` is the sign
 * of a catch, and GetCaught brings one about directly, without waiting for a creature.
 */
#include <string>

#include "core/events/delayed_trigger.h"
#include "engine/host/format.h"
#include "gameplay/level/trigger_zone.h"
#include "gameplay/npc/npc.h"
#include "gameplay/npc/npc_water_routine.h"
#include "gameplay/npc/route_follower.h"
#include "gameplay/npc/waypoint_route.h"
#include "playthrough/pilot.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class CreatureLevelsTest : public LevelTest {
 protected:
  void Begin(const std::string& level) {
    LoadScene(level);
    pilot.ReadDialogue();
    // Set after the load, because run() belongs to the level just loaded. The tests get caught
    // again and again, so they need lives to spare.
    run().lives = 99;
  }
  void GetCaught() {
    Find<DelayedTrigger>("Level/Caught").Fire();
    pilot.ReadDialogue();
  }

  Pilot pilot{1.0f / 20.0f};
};

TEST_F(CreatureLevelsTest, EveryStartAndCheckpointGivesTimeToLookAround) {
  for (const char* level :
       {"level_02", "level_03", "level_04", "level_05", "level_06", "level_07", "level_08"}) {
    Begin(level);
    // Has to be read before the loop below overwrites it: right after loading, the checkpoint is
    // still the level's start.
    std::vector<Ref<Transform>> spots{run().checkpoint};
    for (const Ref<TriggerZone>& zone : FindObjectsOfType<TriggerZone>()) {
      if (zone->name() == "Checkpoint") spots.push_back(zone->transform().Find("Spot"));
    }
    // The start and at least three zones. Without this, a renamed zone would leave the loop with
    // little to check, and the test would still pass.
    EXPECT_GT(spots.size(), 3u) << level;
    for (const Ref<Transform>& spot : spots) {
      // Goes before the catch, so that the player comes back at this spot.
      run().checkpoint = spot;
      GetCaught();
      EXPECT_FALSE(RunUntil([] { return player().frozen; }, 12, 1.0f / 20.0f))
          << Format("{} at {}", level, spot->position());
      pilot.ReadDialogue();
    }
  }
}

TEST_F(CreatureLevelsTest, TheFerryCarriesAPlayerWhoStandsStillAcrossTheCurrent) {
  Begin("level_02");
  const Transform& raft = Find("Ferry/Raft 02").transform();
  const Vector3 landing = raft.parent()->position();
  // Exact equality, so the player is put down only when the raft lies right at its parent's
  // origin, not while it is still drawing near.
  pilot.WaitUntil([&] { return raft.position() == landing; }, "the ferry");
  PlacePlayer(landing + Vector3::up * 0.05f);
  pilot.WaitUntil([&] { return raft.localPosition().z > 11.99f; }, "the far bank");
  pilot.Wait(0.2f);
  EXPECT_LT(Vector3::Distance(Pilot::position(), raft.position()), 0.2f);
}

TEST_F(CreatureLevelsTest, TheFoxHuntsDownAPlayerInTheOpenButLeavesOneInABush) {
  Begin("level_05");
  const Transform& fox = Find("Fox/Body").transform();
  const auto gap = [&] { return Vector3::Distance(fox.position(), Pilot::position()); };
  PlacePlayer(Cell(18, 12));
  ASSERT_TRUE(RunUntil([] { return player().frozen; }, 60, 1.0f / 20.0f));
  pilot.ReadDialogue();

  PlacePlayer(Cell(20, 12));
  ASSERT_TRUE(RunUntil([] { return player().hidden; }, 1));
  pilot.Wait(5);
  EXPECT_TRUE(RunUntil([&] { return gap() > 6; }, 20, 1.0f / 20.0f));
  EXPECT_FALSE(player().frozen);

  // StaticMode is shared by all NPCs and outlives a scene, so this looks at it in another level
  // after the fox's.
  LoadScene("level_08");
  Step();
  EXPECT_FALSE(Npc::StaticMode);
}

TEST_F(CreatureLevelsTest, TheLastLanternEnragesTheOldPikeAndACatchLeavesTheGateOpen) {
  Begin("level_03");
  for (const Ref<GameObject>& lantern : run().targets) {
    PlacePlayer(lantern->transform().position() + Vector3::up * 0.05f);
    pilot.Wait(0.1f);
  }
  GetCaught();
  pilot.Wait(1);
  const NpcWaterRoutine& pike = Find<NpcWaterRoutine>("Old Pike/Body/Lurker");
  EXPECT_TRUE(pike.alternate && pike.watching);

  // With the characters frozen, no new catch can interrupt the walk out, which shows that the gate
  // stayed open after the last one.
  pilot.FreezeCharacters();
  pilot.Leave();
}

TEST_F(CreatureLevelsTest, TheDucklingGetsHomeAfterAnEarlyLeverAndACatchOnEveryLeg) {
  Begin("level_06");
  LevelRun::AddNpcTimer(1000);
  pilot.SetRunning(true);
  const RouteFollower& duckling = Find<RouteFollower>("Duckling/Body");
  const auto escortUntil = [&](const std::function<bool()>& done) {
    const auto heel = [&] {
      const Vector3 place = duckling.transform().position();
      // Beyond 2 units the target is the duckling, and within them the player's own position,
      // which means standing still: at a gap of 3 the pilot walks, at 1.5 it waits.
      return Vector3::Distance(place, Pilot::position()) > 2 ? place : Pilot::position();
    };
    pilot.Pursue(heel, done, "the duckling");
  };

  for (int leg = 1; duckling.enabled(); ++leg) {
    // Waits until the duckling is moving, so that the catch falls in the middle of a leg. The leg
    // is over once the route's index passes its number: leg 1 ends at index 2.
    escortUntil([&] { return duckling.state == FollowerState::Moving; });
    GetCaught();
    if (leg == 3) pilot.Use(Find("Garden/Lever"));
    escortUntil([&] { return duckling.route->index > leg; });
  }
  EXPECT_FALSE(Find("Last Wicket/Bars").activeSelf());
}

}  // namespace
}  // namespace hedgelight
