#pragma once

#include "playthrough/numbered_script.h"

namespace hedgelight {

class FairPlayer;

/// How the fair player plays one garden.
using FairScript = NumberedScript<FairPlayer>;

}  // namespace hedgelight
