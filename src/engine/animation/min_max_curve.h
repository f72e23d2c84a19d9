#pragma once

#include "engine/animation/keyframes.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

/// A pair of curves over time, and every blend between them. Either may be a constant.
struct MinMaxCurve {
  AnimationCurve min;
  AnimationCurve max;  ///< With no keys, the same as `min`.
  float multiplier = 1.0f;
  WrapMode wrap = WrapMode::Once;

  /// A `blend` of 0 gives the lower curve and 1 the upper.
  float Evaluate(float time, float blend = 0.0f) const;

  static void Describe(TypeInfo<MinMaxCurve>& type);
};

}  // namespace hedgelight
