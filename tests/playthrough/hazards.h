#pragma once

#include <functional>
#include <vector>

#include "playthrough/pilot.h"

namespace hedgelight {

/// For `Pilot::hazards`: the rings that the running level shows the player, of bells that are
/// ringing, moles that are coming up and the toad's landings.
std::function<std::vector<Hazard>()> WatchWarningRings();

}  // namespace hedgelight
