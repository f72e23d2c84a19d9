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

/// Detour's data for the ground that `solids` leave free to walk on; empty when there is none.
/// Throws std::runtime_error when the sizes are unusable or the level is too large for them.
std::vector<unsigned char> BakeNavMesh(std::span<const Shape> solids, const NavMeshSizes& sizes);

}  // namespace hedgelight
