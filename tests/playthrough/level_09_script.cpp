/*
 * Plays level 9: the races come before the general gathering, because CollectEverything throws if
 * anything is left that it can't get to.
 */
#include "gameplay/mechanics/path_ride.h"
#include "playthrough/level_script.h"
#include "playthrough/magpie_race.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

const LevelScript kMagpieFlight(9, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  for (const Ref<PathRide>& magpie : FindObjectsOfType<PathRide>(true))
    RaceTheMagpie(pilot, *magpie);
  pilot.CollectEverything();
  pilot.Leave();
});

}  // namespace
}  // namespace hedgelight
