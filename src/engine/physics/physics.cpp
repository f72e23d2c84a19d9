/*
 * Answers ray, line and sphere queries by handing them to PhysicsWorld. The ray calls all end in
 * RaycastAll, which normalizes the direction and turns away input that has no usable one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace hedgelight {

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask layers) {
  // Among hedges a long ray nearly always ends early, and a search costs by its length.
  constexpr float kReaches[] = {4.0f, 16.0f, Mathf::Infinity};
  // With a maxDistance of 10 this casts to 4, then to 10, then stops. A hit within a shorter reach
  // is the nearest of all, since anything closer would lie within that reach too.
  for (const float reach : kReaches) {
    const auto hits = RaycastAll(origin, direction, Mathf::Min(reach, maxDistance), layers);
    if (!hits.empty()) return hits.front();
    if (reach >= maxDistance) break;
  }
  return std::nullopt;
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers) {
  return Raycast(from, to - from, Vector3::Distance(from, to), layers);
}

std::span<const RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction,
                                                float maxDistance, LayerMask layers) {
  direction = direction.normalized();
  // A NaN or infinity in either vector carries over into the sum, so one test covers both.
  if (direction == Vector3::zero || !IsFinite(origin + direction)) return {};
  return PhysicsWorld::Get().Cast(origin, direction, maxDistance, layers);
}

std::span<const Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius,
                                                      LayerMask layers) {
  return PhysicsWorld::Get().Overlap(Shape::Sphere(center, radius), layers);
}

}  // namespace hedgelight
