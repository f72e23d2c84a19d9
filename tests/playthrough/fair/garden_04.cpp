#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"

namespace hedgelight {
namespace {

// A scarecrow's arm reaches a hedgehog that stands still in its field, so it keeps going through
// each field, and keeps clear of the geese like anywhere else.
const FairScript kScarecrowField(4, [](FairPlayer& player) { player.GatherAndLeave(); });

}  // namespace
}  // namespace hedgelight
