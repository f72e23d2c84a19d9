/*
 * Samples two curves at one moment, blends the results and scales the blend.
 */
#include "engine/animation/min_max_curve.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void MinMaxCurve::Describe(TypeInfo<MinMaxCurve>& type) {
  type.Field("min", &MinMaxCurve::min)
      .Field("max", &MinMaxCurve::max)
      .Field("multiplier", &MinMaxCurve::multiplier)
      .Field("wrap", &MinMaxCurve::wrap);
}

float MinMaxCurve::Evaluate(float time, float blend) const {
  const auto valueOf = [&](const AnimationCurve& curve) {
    // Each curve wraps at its own end: at time 3 in Loop, one of length 2 is read at 1 and one of
    // length 4 at 3.
    return curve.Evaluate(Wrap(time, curve.endTime(), wrap));
  };
  return Mathf::Lerp(valueOf(min), valueOf(max.keys.empty() ? min : max), blend) * multiplier;
}

}  // namespace hedgelight
