#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// What the save, the achievements and the loading screen know of the level being played. The
/// level's run derives from this and sets `Current` when it wakes.
class RunningLevel : public Component {
 public:
  /// Empty outside a level.
  static inline Ref<RunningLevel> Current;

  /// Counted since the last save, which adds them to its totals and zeroes them.
  int unsavedAttempts = 0;
  int unsavedPickups = 0;
};

}  // namespace hedgelight
