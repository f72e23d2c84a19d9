#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace hedgelight {

enum class NavMeshPathStatus {
  Complete,
  Partial,  ///< Ends as near to the destination as can be reached.
  Invalid,  ///< One of the ends is nowhere near the mesh.
};

/// A way over the navigation mesh. A walker should calculate into the same path every frame: that
/// allocates nothing, rarely has to search, and keeps it from dithering between two equal routes.
class NavMeshPath {
 public:
  std::vector<Vector3> corners;  ///< Both ends included, so at least two; none when invalid.
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;

  void ClearCorners() {
    corners.clear();
    corridor_.clear();
    status = NavMeshPathStatus::Invalid;
  }

 private:
  friend class Pathfinder;

  std::vector<uint32_t> corridor_;  ///< The polygons crossed, in order.
  uint32_t goalPolygon_ = 0;        ///< The one asked for, which a partial path does not reach.
  uint32_t meshSerial_ = 0;
};

const char* ToString(NavMeshPathStatus status);

}  // namespace hedgelight
