/*
 * Bakes the mesh once, on Start or at the first question, and hands out the pathfinder made from
 * it. A bake gathers the doors, then the solids, and ends by shutting the doors whose obstacles
 * are active. Later changes to obstacles only set a flag, so several in a row cost one catch-up at
 * the next question. That catch-up flips polygon flags or, for an obstacle the last bake did not
 * know, bakes anew.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/pathfinder.h"
#include "engine/physics/collider.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void NavMeshSurface::Describe(TypeInfo<NavMeshSurface>& type) {
  type.Field("layers", &NavMeshSurface::layers)
      .Field("cellSize", &NavMeshSurface::cellSize)
      .Field("cellHeight", &NavMeshSurface::cellHeight)
      .Field("agentRadius", &NavMeshSurface::agentRadius)
      .Field("agentHeight", &NavMeshSurface::agentHeight)
      .Field("stepHeight", &NavMeshSurface::stepHeight)
      .Hook("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::BuildNavMesh() {
  // Set before the work, so that BuildOnce does not repeat a bake that threw or found no ground.
  built_ = true;
  const std::vector<std::vector<Shape>> doors = GatherDoors();
  std::vector<unsigned char> data = BakeNavMesh(GatherSolids(), *this, doors);
  pathfinder_ = data.empty() ? nullptr : std::make_unique<Pathfinder>(std::move(data));
  obstaclesChanged_ = false;
  ShutDoors();
}

void NavMeshSurface::OnDisable() {
  // Another surface may have been enabled since, and that one stays active.
  if (active_ == this) active_ = nullptr;
}

Pathfinder* NavMeshSurface::ActivePathfinder() {
  if (!active_) return nullptr;
  active_->BuildOnce();
  if (obstaclesChanged_) active_->CatchUpWithObstacles();
  return active_->pathfinder_.get();
}

void NavMeshSurface::BuildOnce() {
  if (!built_) BuildNavMesh();
}

// From the hierarchy and not from physics, since the question may come before every wall has woken.
std::vector<Shape> NavMeshSurface::GatherSolids() const {
  std::vector<Shape> solids;
  for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
    // A wall under an obstacle belongs to a door. Baked as a solid, it would cut its ground out
    // for good.
    if (collider->enabled() && !collider->attachedRigidbody() && Bakes(*collider) &&
        !collider->gameObject().GetComponentInParent<NavMeshObstacle>()) {
      solids.push_back(collider->shape());
    }
  }
  return solids;
}

// Hidden ones too, since they may be shown later.
std::vector<std::vector<Shape>> NavMeshSurface::GatherDoors() {
  // The order fixes the indices: the ground of doors_[i] gets area i + 1, and ShutDoors passes the
  // same i.
  doors_ = FindObjectsOfType<NavMeshObstacle>(true);
  std::vector<std::vector<Shape>> doors;
  for (const Ref<NavMeshObstacle>& door : doors_) {
    // An obstacle with no fitting collider still gets an empty entry, which keeps the later
    // indices in step.
    std::vector<Shape>& shapes = doors.emplace_back();
    door->gameObject().ForEachInChildren<Collider>(
        [&](const Collider& collider) {
          if (Bakes(collider)) shapes.push_back(collider.shape());
        },
        true);
  }
  return doors;
}

bool NavMeshSurface::Bakes(const Collider& collider) const {
  return !collider.isTrigger && layers.Contains(collider.gameObject().layer);
}

void NavMeshSurface::CatchUpWithObstacles() {
  obstaclesChanged_ = false;
  if (!pathfinder_) return;
  // One that came after the bake has no ground of its own in the mesh.
  for (const Ref<NavMeshObstacle>& obstacle : NavMeshObstacle::Enabled) {
    if (std::ranges::find(doors_, obstacle) == doors_.end()) return BuildNavMesh();
  }
  ShutDoors();
}

void NavMeshSurface::ShutDoors() {
  if (!pathfinder_) return;
  for (std::size_t i = 0; i < doors_.size(); ++i) {
    // An empty reference counts as an open door.
    pathfinder_->ShutDoor(static_cast<int>(i), doors_[i] && doors_[i]->isActiveAndEnabled());
  }
}

}  // namespace hedgelight
