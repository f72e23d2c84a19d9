#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh_baker.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Collider;
class NavMeshObstacle;
class Pathfinder;

/// Gives its scene a navigation mesh, baked from the colliders that are enabled and solid and that
/// no rigid body carries. A scene needs one, anywhere in its hierarchy.
class NavMeshSurface : public Component, public NavMeshSizes {
 public:
  LayerMask layers = LayerMask::Everything();

  NavMeshSurface();
  ~NavMeshSurface() override;

  /// Happens by itself at the start, or at the first question if that comes earlier. Call it again
  /// after the walls have changed.
  void BuildNavMesh();

  /// The mesh catches up with its obstacles before the next question.
  static void ObstaclesChanged() { obstaclesChanged_ = true; }

  void OnEnable() override { active_ = this; }
  void Start() override { BuildOnce(); }
  void OnDisable() override;

  static void Describe(TypeInfo<NavMeshSurface>& type);

 private:
  friend class NavMesh;

  /// Null without an enabled surface, or when it has no ground.
  static Pathfinder* ActivePathfinder();

  void BuildOnce();
  std::vector<Shape> GatherSolids() const;
  /// Fills `doors_`, and gives the shapes of each.
  std::vector<std::vector<Shape>> GatherDoors();
  bool Bakes(const Collider& collider) const;
  void CatchUpWithObstacles();
  void ShutDoors();

  static inline Ref<NavMeshSurface> active_;
  static inline bool obstaclesChanged_ = false;

  bool built_ = false;
  std::unique_ptr<Pathfinder> pathfinder_;
  std::vector<Ref<NavMeshObstacle>> doors_;  ///< As they were at the bake, shown or hidden.
};

}  // namespace hedgelight
