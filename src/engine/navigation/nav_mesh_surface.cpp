#include "engine/navigation/nav_mesh_surface.h"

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
  built_ = true;
  std::vector<unsigned char> data = BakeNavMesh(GatherSolids(), *this);
  pathfinder_ = data.empty() ? nullptr : std::make_unique<Pathfinder>(std::move(data));
}

void NavMeshSurface::OnDisable() {
  if (active_ == this) active_ = nullptr;
}

Pathfinder* NavMeshSurface::ActivePathfinder() {
  if (!active_) return nullptr;
  active_->BuildOnce();
  return active_->pathfinder_.get();
}

void NavMeshSurface::BuildOnce() {
  if (!built_) BuildNavMesh();
}

// From the hierarchy and not from physics, since the question may come before every wall has woken.
std::vector<Shape> NavMeshSurface::GatherSolids() const {
  std::vector<Shape> solids;
  for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
    if (collider->enabled() && !collider->isTrigger && !collider->attachedRigidbody() &&
        layers.Contains(collider->gameObject().layer)) {
      solids.push_back(collider->shape());
    }
  }
  return solids;
}

}  // namespace hedgelight
