#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"

namespace hedgelight {
namespace {

// The fox is a chaser like any goose once it has the scent; a bush puts it off, and its ring shows
// where it will come out of a den.
const FairScript kFoxsRun(5, [](FairPlayer& player) { player.GatherAndLeave(); });

}  // namespace
}  // namespace hedgelight
