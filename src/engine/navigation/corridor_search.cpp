/*
 * Searches the polygons of the mesh's first tile for a short way between two places. Run clears
 * the last search, offers the start, then keeps taking the polygon with the lowest estimate and
 * offering its neighbours, until the goal is taken or the heap is empty. The nodes remember the
 * best way known into each polygon, and their links back become the corridor.
 */
#include "engine/navigation/corridor_search.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/navigation/nav_mesh_baker.h"

namespace hedgelight {
namespace {

/// The point of the edge from `a` to `b` that makes the way from `from` to `to` shortest.
Vector3 BestCrossing(Vector3 a, Vector3 b, Vector3 from, Vector3 to) {
  const Vector3 edge = b - a;
  // Both magnitudes are distances from the edge's line times the edge length, which cancels in the
  // ratio. Gaps of 1 and 3 put `between` a quarter of the way along.
  const float fromGap = Vector3::Cross(edge, from - a).magnitude();
  const float toGap = Vector3::Cross(edge, to - a).magnitude();
  const Vector3 between = Vector3::Lerp(from, to, Mathf::InverseLerp(0, fromGap + toGap, fromGap));
  // Projects `between` onto the edge and clamps to its corners; an edge of no length gives `a`.
  return Vector3::Lerp(a, b,
                       Mathf::InverseLerp(0, edge.sqrMagnitude(), Vector3::Dot(between - a, edge)));
}

}  // namespace

CorridorSearch::CorridorSearch(const dtNavMesh& mesh)
    : tile_(*mesh.getTile(0)),
      firstPolygon_(mesh.getPolyRefBase(&tile_)),
      nodes_(tile_.header->polyCount) {
  open_.reserve(nodes_.size() * DT_VERTS_PER_POLYGON);
  reached_.reserve(nodes_.size());
  corridor_.reserve(nodes_.size());
}

std::span<const dtPolyRef> CorridorSearch::Run(const MeshPlace& start, const MeshPlace& goal) {
  Reset();
  Offer(start.polygon - firstPolygon_, {.estimate = 0, .entry = start.position});
  for (int polygon = TakeMostPromising(); polygon != kNone; polygon = TakeMostPromising()) {
    // The goal counts when it is taken, not when first offered, as a better way to it may still
    // turn up.
    if (firstPolygon_ + polygon == goal.polygon) return TraceBack(polygon);
    OfferNeighbours(polygon, goal.position);
  }
  return {};
}

void CorridorSearch::Reset() {
  // Resets only the nodes that the last run touched, so this must come before the list is cleared.
  for (const dtPolyRef polygon : reached_) nodes_[polygon - firstPolygon_] = {};
  reached_.clear();
  open_.clear();
}

void CorridorSearch::Offer(int polygon, const Node& node) {
  Node& known = nodes_[polygon];
  if (node.estimate >= known.estimate) return;
  // An infinite estimate marks a first visit, so this test must precede the overwrite, or the
  // polygon would escape the next Reset.
  if (known.estimate == Mathf::Infinity) reached_.push_back(firstPolygon_ + polygon);
  known = node;
  open_.push_back({node.estimate, polygon});
  // The standard heap puts the largest on top; std::greater turns that round.
  std::ranges::push_heap(open_, std::greater{});
}

int CorridorSearch::TakeMostPromising() {
  while (!open_.empty()) {
    std::ranges::pop_heap(open_, std::greater{});
    const int polygon = open_.back().polygon;
    open_.pop_back();
    // A polygon is in the heap once for every time that a better way to it was found.
    if (!std::exchange(nodes_[polygon].settled, true)) return polygon;
  }
  return kNone;
}

void CorridorSearch::OfferNeighbours(int polygon, Vector3 goal) {
  // The reference stays valid during the offers, because nodes_ is never resized after
  // construction.
  const Node& here = nodes_[polygon];
  const dtPoly& outline = tile_.polys[polygon];
  for (int edge = 0; edge < outline.vertCount; ++edge) {
    const int neighbour = outline.neis[edge] - 1;  // Detour counts from 1 and keeps 0 for a wall.
    if (neighbour == kNone || nodes_[neighbour].settled) continue;
    if (!(tile_.polys[neighbour].flags & kWalkablePolygon)) continue;  // A shut door.
    const Vector3 entry =
        BestCrossing(Vertex(outline, edge), Vertex(outline, edge + 1), here.entry, goal);
    const float travelled = here.travelled + Vector3::Distance(here.entry, entry);
    // The estimate adds the straight distance to the goal, which never exceeds the remaining way.
    Offer(neighbour, {travelled + Vector3::Distance(entry, goal), travelled, entry, polygon});
  }
}

std::span<const dtPolyRef> CorridorSearch::TraceBack(int polygon) {
  corridor_.clear();
  for (; polygon != kNone; polygon = nodes_[polygon].previous)
    corridor_.push_back(firstPolygon_ + polygon);
  // The links run from the goal back to the start, whose `previous` is kNone.
  std::ranges::reverse(corridor_);
  return corridor_;
}

Vector3 CorridorSearch::Vertex(const dtPoly& polygon, int corner) const {
  // The remainder closes the outline: with four corners, edge 3 runs from corner 3 to corner 0.
  const float* xyz = &tile_.verts[3 * polygon.verts[corner % polygon.vertCount]];
  return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace hedgelight
