/*
 * Plays level 6 by turns of gathering what is within reach and following the duckling for one
 * waypoint, until its follower is disabled.
 */
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/route_follower.h"
#include "gameplay/npc/waypoint_route.h"
#include "playthrough/level_script.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

constexpr float kHeelDistance = 1.5f;

/// Keeps behind the duckling, and so out of its way, up to its next waypoint.
void EscortOneLeg(Pilot& pilot, const RouteFollower& duckling) {
  // Copied before the walk, so that the end condition can tell when the route has moved on.
  const int leg = duckling.route->index;
  pilot.Pursue(
      [&] {
        const Vector2 heading = duckling.motor->input;
        // With the duckling at z = 10 and its input (0, 1), the goal is z = 8.5.
        return duckling.transform().position() - Vector3{heading.x, 0, heading.y} * kHeelDistance;
      },
      [&] { return duckling.route->index != leg; }, "the duckling");
}

const LevelScript kLostDuckling(6, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  const Ref<RouteFollower> duckling = FindObjectOfType<RouteFollower>();
  // Gathers again after each leg, as more may have come within reach.
  for (pilot.CollectReachable(); duckling->enabled(); pilot.CollectReachable()) {
    if (duckling->state == FollowerState::Idle) pilot.Use(*GameObject::Find("Garden/Lever"));
    EscortOneLeg(pilot, *duckling);
  }
  pilot.Leave();
});

}  // namespace
}  // namespace hedgelight
