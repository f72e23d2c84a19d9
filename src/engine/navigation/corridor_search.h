#pragma once

#include <DetourNavMesh.h>

#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace hedgelight {

/// A point on the navigation mesh.
struct MeshPlace {
  dtPolyRef polygon = 0;
  Vector3 position;
};

/// A* over the polygons of a mesh of one tile. Private to the engine.
///
/// Detour's own search measures from the middle of each edge. A lawn bakes into strips as wide as
/// itself, where that sends walkers the long way round; this one crosses an edge where it suits.
class CorridorSearch {
 public:
  explicit CorridorSearch(const dtNavMesh& mesh);

  /// The polygons from `start` to `goal`; none when they are not joined. Valid until the next call.
  std::span<const dtPolyRef> Run(const MeshPlace& start, const MeshPlace& goal);

  /// After a run that found nothing: every polygon that is joined to its start.
  std::span<const dtPolyRef> reached() const { return reached_; }

 private:
  static constexpr int kNone = -1;

  struct Node {
    float estimate = Mathf::Infinity;  ///< Of the whole way through this polygon.
    float travelled = 0;
    Vector3 entry;
    int previous = kNone;
    bool settled = false;
  };

  struct Candidate {
    float estimate;
    int polygon;
    friend auto operator<=>(const Candidate&, const Candidate&) = default;
  };

  void Reset();
  void Offer(int polygon, const Node& node);
  int TakeMostPromising();
  void OfferNeighbours(int polygon, Vector3 goal);
  std::span<const dtPolyRef> TraceBack(int polygon);
  Vector3 Vertex(const dtPoly& polygon, int corner) const;

  const dtMeshTile& tile_;
  const dtPolyRef firstPolygon_;  ///< References count up from this one.
  std::vector<Node> nodes_;
  std::vector<Candidate> open_;  ///< A heap, with the lowest estimate on top.
  std::vector<dtPolyRef> reached_;
  std::vector<dtPolyRef> corridor_;
};

}  // namespace hedgelight
