#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Awards an achievement for doing one thing often enough.
class AchievementCounter : public Component {
 public:
  int count = 0;
  int threshold = 0;
  Event<> onReached;  ///< At the threshold, and at every count after it.

  /// Does nothing while disabled.
  void Count();

  static void Describe(TypeInfo<AchievementCounter>& type);
};

}  // namespace hedgelight
