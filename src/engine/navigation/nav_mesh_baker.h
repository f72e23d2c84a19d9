#pragma once

#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace hedgelight {

/// In world units.
struct NavMeshSizes {
  float cellSize = 0.2f;
  float cellHeight = 0.05f;  ///< The mesh lies this far above the ground.
  float agentRadius = 0.6f;  ///< The distance kept from obstacles and from the edge of the ground.
  float agentHeight = 1.0f;  ///< Walkers pass under whatever begins higher up.
  float stepHeight = 0.2f;   ///< What ends no higher than this above y = 0 is ground.
};

/// The flag of every polygon that may be walked on. A shut door's polygons have none.
constexpr unsigned short kWalkablePolygon = 1;
/// The most doors that one mesh can tell apart.
constexpr int kMostDoors = 62;

/// Detour's data for the ground that `solids` leave free to walk on; empty when there is none.
/// The ground that the shapes of `doors[i]` would take from it stays, in polygons of its own whose
/// area is i + 1, so that walkers can be let through and kept out again without a new bake.
/// Throws std::runtime_error when the sizes are unusable, the level is too large for them or there
/// are more than `kMostDoors` doors.
std::vector<unsigned char> BakeNavMesh(std::span<const Shape> solids, const NavMeshSizes& sizes,
                                       std::span<const std::vector<Shape>> doors = {});

}  // namespace hedgelight
