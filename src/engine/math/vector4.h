/*
 * Holds four floats with just enough arithmetic to compare two of them within a tolerance.
 */
#pragma once

#include "engine/math/vector2.h"

namespace hedgelight {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  static const Vector4 zero, one;

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }

  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  // All four components share one distance, so small differences add up: four of 0.6e-5 make
  // 1.2e-5, which is unequal.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
  }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

}  // namespace hedgelight
