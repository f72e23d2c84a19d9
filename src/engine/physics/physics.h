#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace hedgelight {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

/// Questions about colliders where they are now, triggers included. A cast misses a collider that
/// it starts inside, and one with no direction misses everything.
class Physics {
 public:
  static constexpr LayerMask kDefaultLayers =
      LayerMask::Everything().Without(Layers::kIgnoreRaycast);

  /// The nearest hit.
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                           float maxDistance = Mathf::Infinity,
                                           LayerMask layers = kDefaultLayers);
  static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to,
                                            LayerMask layers = kDefaultLayers);

  /// Nearest first. Valid until the next cast of any kind.
  static std::span<const RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                                float maxDistance = Mathf::Infinity,
                                                LayerMask layers = kDefaultLayers);

  /// In order of enabling. Valid until the next call.
  static std::span<const Ref<Collider>> OverlapSphere(Vector3 center, float radius,
                                                      LayerMask layers = kDefaultLayers);
};

}  // namespace hedgelight
