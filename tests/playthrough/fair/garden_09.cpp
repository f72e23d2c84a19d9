#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/mechanics/path_ride.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/magpie_race.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// A magpie in flight bowls over whoever stands this near its path ahead of it.
constexpr float kWingspan = 1.4f;

/// The magpies that the screen shows in flight, as ground to keep off.
std::vector<Hazard> MagpiesInFlight(const std::vector<Ref<PathRide>>& magpies) {
  std::vector<Hazard> hazards;
  for (const Ref<PathRide>& magpie : magpies) {
    if (magpie && magpie->rideObject->activeInHierarchy()) {
      hazards.push_back({magpie->rider->position(), kWingspan});
    }
  }
  return hazards;
}

// Each avenue's magpie flies off with the padlock of the way to the next one, taking the sparks
// along its way unless the hedgehog runs ahead of it; the geese in the courts are kept clear of.
const FairScript kMagpieFlight(9, [](FairPlayer& player) {
  Pilot& pilot = player.pilot;
  pilot.hazards = [magpies = FindObjectsOfType<PathRide>(true)] {
    return MagpiesInFlight(magpies);
  };
  pilot.ReadDialogue();
  pilot.SetRunning(true);
  for (const Ref<PathRide>& magpie : FindObjectsOfType<PathRide>(true))
    RaceTheMagpie(pilot, *magpie);
  player.GatherAndLeave();
  pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
