#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/route_follower.h"
#include "gameplay/npc/waypoint_route.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// Near enough for the duckling to go on, and behind it, so out of its way.
constexpr float kHeelDistance = 1.5f;

/// Keeps at the duckling's heels up to its next waypoint, out of every cone on the way.
void EscortOneLeg(FairPlayer& player, const RouteFollower& duckling) {
  const int leg = duckling.route->index;
  player.pilot.Pursue(
      [&] {
        const Vector2 heading = duckling.motor->input;
        return duckling.transform().position() - Vector3{heading.x, 0, heading.y} * kHeelDistance;
      },
      [&] { return duckling.route->index != leg || !duckling.enabled(); }, "the duckling");
}

// Each wicket that the duckling opens lets it gather a little more, all that it can before it
// moves on; the lever lets the duckling past the court, and its pond opens the way to the gate. The
// duckling may lead itself home while the hedgehog gathers sparks near it, before the lanterns that
// its last legs opened are lit, so those come last.
const FairScript kLostDuckling(6, [](FairPlayer& player) {
  player.pilot.ReadDialogue();
  player.pilot.SetRunning(true);
  const Ref<RouteFollower> duckling = FindObjectOfType<RouteFollower>();
  const auto gatherWhatIsOpen = [&] {
    player.GatherLanterns();
    player.GatherTheRest();
  };
  for (gatherWhatIsOpen(); duckling->enabled(); gatherWhatIsOpen()) {
    if (duckling->state == FollowerState::Idle) player.pilot.PullALever();
    EscortOneLeg(player, *duckling);
  }
  player.GatherAndLeave();
});

}  // namespace
}  // namespace hedgelight
