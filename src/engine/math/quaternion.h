#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace hedgelight {

/// A rotation; none by default. Angles are degrees.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static const Quaternion identity;

  /// Each in 0..360. At a pitch of 90 or 270 the whole turn reads back in y.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;

  /// Turns about z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Points z along `forward` and y as near to `up` as it can; no rotation for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  /// Takes the shorter way; `t` is clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static float Angle(Quaternion a, Quaternion b);
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

  /// Turns by `b`, then by `a`.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 swing = 2 * Vector3::Cross(axis, v);
    return v + q.w * swing + Vector3::Cross(axis, swing);
  }
  constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
  /// Component by component, within the same distance as vectors.
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return Vector3{a.x, a.y, a.z} == Vector3{b.x, b.y, b.z} &&
           Mathf::Abs(a.w - b.w) < kVectorEpsilon;
  }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

std::string ToString(Quaternion q);

}  // namespace hedgelight
