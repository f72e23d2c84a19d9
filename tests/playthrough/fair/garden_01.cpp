#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"

namespace hedgelight {
namespace {

// The geese teach keeping out of cones; the maze's lever opens the court's inner garden.
const FairScript kFirstGarden(1, [](FairPlayer& player) { player.GatherAndLeave(); });

}  // namespace
}  // namespace hedgelight
