/*
 * Holds the Vector3 operations that need square roots, arc tangents or text formatting.
 */
#include "engine/math/vector3.h"

#include <fmt/core.h>

#include <cmath>

namespace hedgelight {

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > kVectorEpsilon ? *this / length : zero;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const Vector3 way = target - current;
  const float distance = way.magnitude();
  // The test for 0 matters when `maxDistance` is negative: the second test then fails, and the
  // step below would divide by zero.
  if (distance == 0 || distance <= maxDistance) return target;
  return current + way / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  // Sine and cosine both carry the product of the two lengths, which cancels in the arc tangent,
  // so the inputs need not be normalized.
  const float sine = Cross(from, to).magnitude();
  const float cosine = Dot(from, to);
  if (sine == 0 && cosine == 0) return 0;
  // The arc tangent stays precise near 0 and 180 degrees, where the arc cosine does not.
  return std::atan2(sine, cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Parallel and opposite vectors have a zero cross product, which Sign counts as positive, so a
  // half turn reads as +180.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string ToString(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace hedgelight
