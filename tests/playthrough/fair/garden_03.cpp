#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

// A pike that shows only its fin is harmless, one whose water bubbles is about to rise, and one
// that is up is a chaser like any goose, whose teeth are a warning to step out of. The last lantern
// sends the old pike out for good, so it is lit after everything else, and the player makes
// straight for the gate.
const FairScript kPikesPond(3, [](FairPlayer& player) {
  player.pilot.ReadDialogue();
  player.pilot.SetRunning(true);
  player.GatherLanterns(1);
  player.GatherTheRest();
  player.GatherLanterns();
  player.Leave();
});

}  // namespace
}  // namespace hedgelight
