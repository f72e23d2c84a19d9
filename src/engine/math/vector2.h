/*
 * Provides 2D vector arithmetic on top of the scalar helpers, mostly as constexpr functions that
 * work component by component. Lengths and distances go through sqrMagnitude(), and so does
 * equality, which therefore accepts small differences. The functions that need a direction or an
 * angle are only declared here, since they borrow their results from Vector3.
 */
#pragma once

#include <string>

#include "engine/math/mathf.h"

namespace hedgelight {

/// Vectors closer than this are equal, and one this short has no direction.
inline constexpr float kVectorEpsilon = 1e-5f;

struct Vector2 {
  float x = 0;
  float y = 0;

  // Only declared here, because the type is incomplete until its closing brace; the values follow
  // below the struct.
  static const Vector2 zero, one, up, down, left, right;

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector2 normalized() const;

  constexpr Vector2 operator-() const { return {-x, -y}; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  // There is no test for zero here, so the caller must rule out a zero `s`.
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  // Compares squared distances, which avoids a square root. Such equality does not carry over: x
  // values of 0, 0.8e-5 and 1.6e-5 match their neighbours, but the first does not match the last.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // A negative `maxDistance` moves away from the target, unless the two points coincide.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
  // Shortens a vector that is too long and keeps its direction; shorter ones come back unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  /// Degrees, 0..180; 0 when either vector is zero.
  static float Angle(Vector2 from, Vector2 to);
  /// Positive when the turn is anticlockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
};

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

/// "(1.00, 2.00)"
std::string ToString(Vector2 v);

}  // namespace hedgelight
