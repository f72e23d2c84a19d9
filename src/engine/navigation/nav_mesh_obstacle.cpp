/*
 * Keeps the list of enabled obstacles and flags each change, which the surface acts on at the next
 * question.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <vector>

#include "engine/navigation/nav_mesh_surface.h"

namespace hedgelight {

void NavMeshObstacle::OnEnable() {
  Enabled.push_back(this);
  NavMeshSurface::ObstaclesChanged();
}

void NavMeshObstacle::OnDisable() {
  std::erase(Enabled, Ref<NavMeshObstacle>(this));
  NavMeshSurface::ObstaclesChanged();
}

}  // namespace hedgelight
