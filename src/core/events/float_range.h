#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace hedgelight {

template <typename T>
class TypeInfo;

/// The numbers from `min` to `max`, both included.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  constexpr FloatRange() = default;
  constexpr FloatRange(float low, float high) : min(low), max(high) {}
  constexpr explicit FloatRange(Vector2 ends) : min(ends.x), max(ends.y) {}

  float Random() const;
  /// One random value in all three parts.
  Vector3 RandomScale() const;
  Vector3 ToVector3() const { return {min, max, 0.0f}; }
  bool Contains(float x) const { return min <= x && x <= max; }
  float Clamp(float x) const { return x < min ? min : x > max ? max : x; }
  /// `t` is clamped to 0..1.
  float Lerp(float t) const;

  static void Describe(TypeInfo<FloatRange>& type);
};

}  // namespace hedgelight
