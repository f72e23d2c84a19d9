#include "playthrough/level_script.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// For the levels that ask nothing but walking and levers once their characters are frozen.
void GatherAndLeave(Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  pilot.CollectEverything();
  pilot.Leave();
}

const LevelScript kFirstGarden(1, GatherAndLeave);
const LevelScript kMudAndRafts(2, GatherAndLeave);
const LevelScript kPikesPond(3, GatherAndLeave);
const LevelScript kFoxsRun(5, GatherAndLeave);
const LevelScript kTurnipBarrage(7, GatherAndLeave);
const LevelScript kStoneGnome(8, GatherAndLeave);

}  // namespace
}  // namespace hedgelight
