#include "engine/physics/shape.h"

namespace hedgelight {
namespace {

/// World units. Keeps a ray from slipping down the seam between two boxes that touch.
constexpr float kSeamTolerance = 1e-4f;
/// A ray that closes on a face more slowly than this runs along it.
constexpr float kParallelSlope = 1e-6f;

std::optional<Shape::Entry> RaycastBox(const Shape& box, Vector3 origin, Vector3 direction) {
  const Quaternion toLocal = Quaternion::Inverse(box.rotation);
  origin = toLocal * (origin - box.center);
  direction = toLocal * direction;

  Shape::Entry entry{-Mathf::Infinity, {}};
  float exit = Mathf::Infinity;
  for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
    const float start = origin.*axis, slope = direction.*axis, half = box.halfSize.*axis;
    if (Mathf::Abs(slope) < kParallelSlope) {
      if (Mathf::Abs(start) > half + kSeamTolerance) return std::nullopt;
      continue;
    }
    const float nearSide = -Mathf::Sign(slope);
    if (const float distance = (nearSide * half - start) / slope; distance > entry.distance) {
      entry = {distance, {}};
      entry.normal.*axis = nearSide;
    }
    exit = Mathf::Min(exit, (-nearSide * half - start) / slope);
  }
  if (entry.distance < 0 || entry.distance > exit + kSeamTolerance) return std::nullopt;
  return Shape::Entry{entry.distance, box.rotation * entry.normal};
}

std::optional<Shape::Entry> RaycastSphere(const Shape& sphere, Vector3 origin, Vector3 direction) {
  const Vector3 toCenter = sphere.center - origin;
  const float along = Vector3::Dot(toCenter, direction);
  const float sqrMiss = (toCenter - direction * along).sqrMagnitude();
  const float sqrHalfChord = sphere.radius() * sphere.radius() - sqrMiss;
  if (sqrHalfChord < 0) return std::nullopt;

  const float distance = along - Mathf::Sqrt(sqrHalfChord);
  if (distance < 0) return std::nullopt;
  return Shape::Entry{distance, (direction * distance - toCenter).normalized()};
}

}  // namespace

Bounds Shape::bounds() const {
  const Vector3 extents = Vector3::Abs(rotation * Vector3{halfSize.x, 0, 0}) +
                          Vector3::Abs(rotation * Vector3{0, halfSize.y, 0}) +
                          Vector3::Abs(rotation * Vector3{0, 0, halfSize.z});
  return {center, 2 * extents};
}

// Solved directly, since Bullet's casts iterate towards a surface and stop short of it.
std::optional<Shape::Entry> Shape::Raycast(Vector3 origin, Vector3 direction) const {
  return kind == Kind::Box ? RaycastBox(*this, origin, direction)
                           : RaycastSphere(*this, origin, direction);
}

}  // namespace hedgelight
