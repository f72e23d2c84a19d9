#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/corridor_search.h"
#include "engine/navigation/nav_mesh_path.h"

namespace hedgelight {

/// Answers questions about one baked mesh. Private to the engine.
class Pathfinder {
 public:
  /// Takes what `BakeNavMesh` made, which must not be empty.
  explicit Pathfinder(std::vector<unsigned char> data);

  std::optional<MeshPlace> Nearest(Vector3 position, float maxDistance) const;
  void CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
  /// Keeps walkers out of the polygons of a door that `BakeNavMesh` was given, or lets them in.
  void ShutDoor(int index, bool shut);

 private:
  std::optional<MeshPlace> NearestInBox(Vector3 center, float halfSize) const;
  MeshPlace NearestOn(dtPolyRef polygon, Vector3 position) const;
  MeshPlace NearestAmong(std::span<const dtPolyRef> polygons, Vector3 position) const;

  bool Resume(const MeshPlace& start, const MeshPlace& goal, NavMeshPath& path);
  void Plan(const MeshPlace& start, const MeshPlace& goal, NavMeshPath& path);
  void PullTaut(Vector3 start, Vector3 end, NavMeshPath& path);

  static inline uint32_t lastSerial_ = 0;
  uint32_t serial_ = ++lastSerial_;  ///< A new one whenever a door opens or shuts.
  std::vector<unsigned char> data_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  std::optional<CorridorSearch> search_;  ///< Made once the mesh is read.
  std::vector<Vector3> corners_;          ///< Scratch, with room for the longest path.
};

}  // namespace hedgelight
