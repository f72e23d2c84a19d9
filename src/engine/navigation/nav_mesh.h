#pragma once

#include <optional>

#include "engine/navigation/nav_mesh_path.h"

namespace hedgelight {

/// Questions about the mesh of the scene's `NavMeshSurface`. Without one, nothing is found.
class NavMesh {
 public:
  /// The nearest point of the mesh, if there is one within `maxDistance`.
  static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

  /// Both ends may lie a little off the mesh. False when the path is invalid.
  static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
};

}  // namespace hedgelight
