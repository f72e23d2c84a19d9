/*
 * Implements the scalar helpers that need the C math library or build on one another, with the
 * integer conversions sharing one saturating cast and the angle functions resting on Repeat.
 */
#include "engine/math/mathf.h"

#include <cmath>

namespace hedgelight::Mathf {

float Sqrt(float value) { return std::sqrt(value); }
float Sin(float radians) { return std::sin(radians); }
float Cos(float radians) { return std::cos(radians); }
float Tan(float radians) { return std::tan(radians); }

float Floor(float value) { return std::floor(value); }
float Ceil(float value) { return std::ceil(value); }
float Round(float value) { return std::nearbyint(value); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Casting an out-of-range double is undefined, so the value is clamped first. A double holds
  // both int limits exactly.
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) { return TruncateToInt(Floor(value)); }
int CeilToInt(float value) { return TruncateToInt(Ceil(value)); }
int RoundToInt(float value) { return TruncateToInt(Round(value)); }

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // A value of -30 with length 360 floors to -1 turn and gives 330. The clamp catches rounding at
  // either end.
  return Clamp(value - Floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
  return length - Abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Repeat(target - current, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float turn = DeltaAngle(current, target);
  if (Abs(turn) < maxDelta) return target;
  return MoveTowards(current, current + turn, maxDelta);
}

bool Approximately(float a, float b) {
  constexpr float kRelativeError = 1e-6f;
  return Abs(b - a) <= kRelativeError * Max(Abs(a), Abs(b));
}

}  // namespace hedgelight::Mathf
