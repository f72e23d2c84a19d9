/*
 * Evaluates a curve through keyframes. Evaluate finds the two keys around the time, and Hermite
 * blends them by value and slope. Both factories build two-key curves; Linear is EaseInOut with
 * its level tangents replaced by Straighten.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace hedgelight {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // SmoothStep alone is level at both ends; this adds the slopes and fades out at the keys. From 0
  // to 1 over a span of 2 with both slopes 0.5, t = 0.25 gives 0.156 + 0.094 = 0.25, a straight
  // line.
  const float bend = from.outTangent * (1 - t) - to.inTangent * t;
  return Mathf::SmoothStep(from.value, to.value, t) + bend * span * t * (1 - t);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
  AnimationCurve curve = EaseInOut(startTime, startValue, endTime, endValue);
  curve.Straighten();
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

void AnimationCurve::Straighten() {
  for (size_t i = 1; i < keys.size(); ++i) {
    Keyframe& from = keys[i - 1];
    Keyframe& to = keys[i];
    const float span = to.time - from.time;
    from.outTangent = to.inTangent = span > 0 ? (to.value - from.value) / span : 0;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // With keys in order, the next one is strictly later than the time, so Hermite gets a span above
  // 0. Of several keys at one time, the last wins.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Hermite(*(next - 1), *next, time);
}

}  // namespace hedgelight
