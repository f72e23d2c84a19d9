#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"

namespace hedgelight {
namespace {

// Mud, the ferries and the ice ask only walking; the geese on the ice are kept clear of like any.
const FairScript kMudAndRafts(2, [](FairPlayer& player) { player.GatherAndLeave(); });

}  // namespace
}  // namespace hedgelight
