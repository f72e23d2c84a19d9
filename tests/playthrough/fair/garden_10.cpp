#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/hazards.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

// A ringing bell is a ring to keep out of; the wandering lanterns are fetched wherever the fairy
// rings have taken them.
const FairScript kEveningBell(10, [](FairPlayer& player) {
  player.pilot.hazards = WatchWarningRings();
  player.GatherAndLeave();
  player.pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
