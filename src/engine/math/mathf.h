#pragma once

#include <limits>

/// Scalar helpers. Angles are degrees, except for the trigonometric functions, which use radians.
namespace hedgelight::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

template <typename T>
constexpr T Abs(T value) {
  return value < 0 ? -value : value;
}
template <typename T>
constexpr T Min(T a, T b) {
  return a < b ? a : b;
}
template <typename T>
constexpr T Max(T a, T b) {
  return a > b ? a : b;
}

/// Unlike std::clamp, well defined when `low` exceeds `high`.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// How far `value` lies from `a` to `b`, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Never overshoots. A negative `maxDelta` moves away from the target.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Sqrt(float value);
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);

float Floor(float value);
float Ceil(float value);
/// Halves go to the even neighbour.
float Round(float value);

/// Drops the fraction. Like the three below, it gives 0 for NaN and saturates at the ends of int.
int TruncateToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);

/// Wraps `value` into 0..length; 0 when the length is not positive.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shorter turn from one angle to another, above -180 and up to 180.
float DeltaAngle(float current, float target);
/// These two take the shorter way round, and do not wrap their result.
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Equal but for rounding error.
bool Approximately(float a, float b);

}  // namespace hedgelight::Mathf
