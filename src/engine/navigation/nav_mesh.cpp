/*
 * Forwards both questions to the pathfinder of the active surface, which may bake its mesh on the
 * way, and answers with nothing found when there is no pathfinder.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/pathfinder.h"

namespace hedgelight {

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
  const Pathfinder* pathfinder = NavMeshSurface::ActivePathfinder();
  const std::optional<MeshPlace> place =
      pathfinder ? pathfinder->Nearest(position, maxDistance) : std::nullopt;
  return place ? std::optional(place->position) : std::nullopt;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
  if (Pathfinder* pathfinder = NavMeshSurface::ActivePathfinder()) {
    pathfinder->CalculatePath(from, to, path);
  } else {
    // A path reused from an earlier call must not keep its old corners and status.
    path.ClearCorners();
  }
  return path.status != NavMeshPathStatus::Invalid;
}

}  // namespace hedgelight
