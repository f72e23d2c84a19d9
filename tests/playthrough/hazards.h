#pragma once

#include <functional>
#include <vector>

#include "playthrough/pilot.h"

namespace hedgelight {

/// For `Pilot::hazards`: the rings that the running level shows the player, of bells that are
/// ringing, moles that are coming up and the toad's landings.
std::function<std::vector<Hazard>()> WatchWarningRings();

/// While the hedgehog hides in a bush, drops the hazards that lie over the bush itself: from
/// inside it, those can't reach it; what lies beyond can.
void DropWhatTheBushCovers(std::vector<Hazard>& hazards);

}  // namespace hedgelight
