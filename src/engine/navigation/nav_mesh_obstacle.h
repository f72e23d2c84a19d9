#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// Keeps the walkers of the navigation mesh off the ground that the colliders of its object and
/// of the objects below it stand on, while it is active and enabled, and lets them back once it is
/// not. The mesh keeps that ground, so opening and shutting takes no new bake. It must stay where
/// it was when the mesh was baked.
class NavMeshObstacle : public Component {
 public:
  /// Every enabled one.
  static inline std::vector<Ref<NavMeshObstacle>> Enabled;

  static void Describe(TypeInfo<NavMeshObstacle>&) {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hedgelight
