/*
 * Lifts 2D vectors into the plane z = 0, lets the Vector3 functions do the work and drops z again,
 * so both types share thresholds and edge cases.
 */
#include "engine/math/vector2.h"

#include <fmt/core.h>

#include "engine/math/vector3.h"

namespace hedgelight {

Vector2 Vector2::normalized() const { return ToVector2(ToVector3(*this).normalized()); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return ToVector2(Vector3::MoveTowards(ToVector3(current), ToVector3(target), maxDistance));
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  return ToVector2(Vector3::ClampMagnitude(ToVector3(v), maxLength));
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  return Vector3::Angle(ToVector3(from), ToVector3(to));
}

// From (1, 0) to (0, 1) the cross product points along forward, which gives +90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Vector3::SignedAngle(ToVector3(from), ToVector3(to), Vector3::forward);
}

std::string ToString(Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

}  // namespace hedgelight
