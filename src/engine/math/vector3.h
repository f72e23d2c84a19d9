/*
 * Provides 3D vector arithmetic and the conversions to and from Vector2. The simple operations are
 * constexpr and work component by component, while those that need more than a square root are
 * only declared here. Equality is a distance test with the same tolerance as in Vector2, so it
 * should not be used where exact bits matter. Directions follow the left-handed axes given below,
 * which fixes how the sign of a turn is read.
 */
#pragma once

#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace hedgelight {

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static const Vector3 zero, one, up, down, left, right, forward, back;

  // Enough for comparing lengths without a square root, provided that the limit is squared too: a
  // length of 5 is tested against 25.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector3 normalized() const;

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  // True for a distance below kVectorEpsilon, not just for identical components. A NaN component
  // makes the comparison false, even of a vector with itself.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. The order matters: right with
  // up gives forward, and up with right gives back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Abs(Vector3 v) {
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
  }
  // Works on each component alone, so the result may be neither input: (1, 5, 0) and (3, 2, 0)
  // give (1, 2, 0). Together with Max it yields the corners of a box around both points.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // `t` is clamped, so the result does not run past either end.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  /// Lands exactly on the target once it is within reach.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
  // Returns `v` unchanged unless it is longer than `maxLength`.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  /// Degrees, 0..180; 0 when either vector is zero.
  static float Angle(Vector3 from, Vector3 to);
  /// Positive when the turn is clockwise, seen from the tip of `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

// Drops z, so a trip through Vector2 and back keeps it only if it is passed in again.
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
constexpr Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

/// False when any component is NaN or infinite.
bool IsFinite(Vector3 v);

/// "(1.00, 2.00, 3.00)"
std::string ToString(Vector3 v);

}  // namespace hedgelight
