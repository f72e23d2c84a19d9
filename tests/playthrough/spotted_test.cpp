#include <string>

#include "engine/host/format.h"
#include "engine/scene/transform.h"
#include "gameplay/level/trigger_zone.h"
#include "gameplay/npc/patrol_npc.h"
#include "playthrough/pilot.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

/// How long a person takes to see the alarm and move.
constexpr float kReactionSeconds = 0.25f;
/// A chase that lasts so long, or that the goose gives up, counts as escaped.
constexpr float kEscaped = 10.0f;
/// Just inside the end of a goose's sight.
constexpr float kEdge = 4.7f;
constexpr float kCornerReach = 0.5f;

class SpottedTest : public LevelTest {
 protected:
  /// From the moment that the goose's cone turns red to the catch, for a player who stood so far
  /// ahead of it and then fled along its route; `kEscaped` when there was no catch.
  float SecondsToTheCatch(const std::string& goose, bool running, float distance) {
    LoadScene("level_01");
    pilot.ReadDialogue();
    pilot.SetRunning(running);
    const PatrolNpc& npc = Find<PatrolNpc>(Format("Garden/{}/Body", goose));
    const Transform& route = *npc.waypoints;
    const int leg = npc.waypointIndex;
    pilot.WaitUntil([&] { return npc.waypointIndex != leg; }, "a new leg");

    const Vector3 from = npc.transform().position();
    Vector3 ahead = route.GetChild(npc.waypointIndex).position() - from;
    ahead.y = 0.0f;
    PlacePlayer(from + ahead.normalized() * distance);
    pilot.WaitUntil([&] { return npc.alerted; }, "the alarm", 0.5f);
    const float spotted = run().elapsed;
    const auto chased = [&] { return run().elapsed - spotted; };
    const auto over = [&] { return player().frozen || !npc.alerted || chased() >= kEscaped; };

    pilot.Wait(kReactionSeconds);
    for (int next = npc.waypointIndex; !over(); ++next) {
      const Vector3 corner = route.GetChild(next % route.childCount()).position();
      pilot.Pursue(
          [=] { return corner; },
          [&] { return over() || Vector3::Distance(Pilot::position(), corner) < kCornerReach; },
          "fleeing");
    }
    return player().frozen ? chased() : kEscaped;
  }

  Pilot pilot;
};

TEST_F(SpottedTest, APlayerWhoFleesAtOnceHasAFairMomentBeforeTheCatch) {
  const struct {
    const char* goose;
    bool running;
    float distance, seconds;
  } cases[] = {{"Edda", true, kEdge, kEscaped}, {"Edda", false, kEdge, 5},
               {"Edda", false, 2.5f, 3},        {"Duke", true, 2.5f, kEscaped},
               {"Duke", false, 2.5f, 2},        {"Ada", false, 2.5f, kEscaped}};
  for (const auto& c : cases) {
    EXPECT_GE(SecondsToTheCatch(c.goose, c.running, c.distance), c.seconds)
        << c.goose << (c.running ? " after a running player " : " after a walking player ")
        << c.distance << " units ahead";
  }
}

// The first goose is met on its way past the door from the start: one step back, or one aside
// into a bush, is enough.
TEST_F(SpottedTest, TheFirstGooseIsMetWithABushAtHand) {
  LoadScene("level_01");
  pilot.ReadDialogue();
  const PatrolNpc& ada = Find<PatrolNpc>("Garden/Ada/Body");
  pilot.WaitUntil([&] { return ada.waypointIndex == 3; }, "the last leg");
  pilot.WaitUntil([&] { return ada.waypointIndex == 0; }, "the leg past the door");
  PlacePlayer(Cell(20, 8));
  pilot.WaitUntil([&] { return ada.alerted; }, "the alarm", 3);

  pilot.Wait(kReactionSeconds);
  Vector3 bush;
  float nearest = kEscaped;
  for (const Ref<TriggerZone>& zone : FindObjectsOfType<TriggerZone>()) {
    const auto walk =
        zone->name() == "Bush" ? pilot.WalkingDistance(zone->transform().position()) : std::nullopt;
    if (walk && *walk < nearest) nearest = *walk, bush = zone->transform().position();
  }
  ASSERT_LT(nearest, 3.0f) << "a bush within reach";
  pilot.Pursue([=] { return bush; }, [] { return player().frozen || player().hidden; }, "a bush");
  pilot.Wait(5);
  EXPECT_FALSE(player().frozen);
  EXPECT_TRUE(player().hidden);
}

}  // namespace
}  // namespace hedgelight
