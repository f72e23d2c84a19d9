#pragma once

#include "playthrough/numbered_script.h"

namespace hedgelight {

class Pilot;

/// How the pilot plays one level for a full score.
using LevelScript = NumberedScript<Pilot>;

}  // namespace hedgelight
