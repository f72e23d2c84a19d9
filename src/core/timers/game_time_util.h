#pragma once

#include <string>

namespace hedgelight {

class GameTimeUtil {
 public:
  /// Scales the physics step too, so that slow motion stays smooth.
  static void SetTimeScale(float scale);
  static bool IsPaused();
  static std::string ActiveSceneName();
};

}  // namespace hedgelight
