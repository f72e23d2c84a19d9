#pragma once

#include <vector>

namespace hedgelight {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< The slope on arriving. An infinite slope makes a step.
  float outTangent = 0;  ///< The slope on leaving.
};

/// A value over time: cubic between its keys, level before the first and after the last.
struct AnimationCurve {
  std::vector<Keyframe> keys;  ///< In order of time.

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  float endTime() const { return keys.empty() ? 0 : keys.back().time; }

  /// Sets the tangents so that straight lines join the keys.
  void Straighten();

  /// 0 when there are no keys.
  float Evaluate(float time) const;
};

}  // namespace hedgelight
