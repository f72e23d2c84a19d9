/*
 * Plays level 1 from its greeting to its results: the characters are frozen before the gathering
 * starts, and nothing else needs timing.
 */
#include "playthrough/level_script.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

const LevelScript kFirstGarden(1, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  pilot.CollectEverything();
  pilot.Leave();
});

}  // namespace
}  // namespace hedgelight
