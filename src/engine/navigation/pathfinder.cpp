#include "engine/navigation/pathfinder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/navigation/nav_mesh_baker.h"

namespace hedgelight {
namespace {

// Distances are in world units.
/// How far from the mesh the ends of a path may lie.
constexpr float kEndReach = 2.0f;
/// Most points asked about are on the mesh or just off it, and a small search is much cheaper.
constexpr float kFirstSearchReach = 0.25f;
/// A walker found further than this from where it last asked has been put somewhere else.
constexpr float kLongestStride = 1.0f;
/// A corner this near gives no direction to head in, so it counts as passed.
constexpr float kCornerReach = 1e-3f;

constexpr size_t kUsualMostPolygons = 256;
constexpr size_t kUsualMostCorners = 64;

template <typename T>
int Count(const std::vector<T>& items) {
  return static_cast<int>(items.size());
}

}  // namespace

Pathfinder::Pathfinder(std::vector<unsigned char> data) : data_(std::move(data)) {
  // Detour's node pool serves only its own searches, which are not used.
  constexpr int kFewestNodes = 4;
  if (dtStatusFailed(mesh_.init(data_.data(), Count(data_), 0)) ||
      dtStatusFailed(query_.init(&mesh_, kFewestNodes))) {
    throw std::runtime_error("The navigation mesh cannot be read");
  }
  search_.emplace(mesh_);
  corners_.resize(std::as_const(mesh_).getTile(0)->header->polyCount + 2);
}

std::optional<MeshPlace> Pathfinder::Nearest(Vector3 position, float maxDistance) const {
  for (const float reach : {Mathf::Min(kFirstSearchReach, maxDistance), maxDistance}) {
    const std::optional<MeshPlace> place = NearestInBox(position, reach);
    if (place && Vector3::Distance(place->position, position) <= reach) return place;
  }
  return std::nullopt;
}

void Pathfinder::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
  const std::optional<MeshPlace> start = Nearest(from, kEndReach);
  const std::optional<MeshPlace> goal = Nearest(to, kEndReach);
  if (!start || !goal) return path.ClearCorners();

  if (!Resume(*start, *goal, path)) Plan(*start, *goal, path);
  const dtPolyRef last = path.corridor_.back();
  const bool arrives = last == goal->polygon;
  path.status = arrives ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  PullTaut(start->position, arrives ? goal->position : NearestOn(last, goal->position).position,
           path);
}

void Pathfinder::ShutDoor(int index, bool shut) {
  const dtMeshTile& tile = *std::as_const(mesh_).getTile(0);
  const unsigned short flags = shut ? 0 : kWalkablePolygon;
  bool changed = false;
  for (int i = 0; i < tile.header->polyCount; ++i) {
    dtPoly& polygon = tile.polys[i];
    if (polygon.getArea() != index + 1 || polygon.flags == flags) continue;
    polygon.flags = flags;
    changed = true;
  }
  // A path in use may run through the door.
  if (changed) serial_ = ++lastSerial_;
}

std::optional<MeshPlace> Pathfinder::NearestInBox(Vector3 center, float halfSize) const {
  if (!IsFinite(center)) return std::nullopt;
  constexpr float kLargestBox = 1e6f;
  const Vector3 extents = Vector3::one * Mathf::Min(halfSize, kLargestBox);
  MeshPlace place;
  query_.findNearestPoly(&center.x, &extents.x, &filter_, &place.polygon, &place.position.x);
  return place.polygon ? std::optional(place) : std::nullopt;
}

MeshPlace Pathfinder::NearestOn(dtPolyRef polygon, Vector3 position) const {
  MeshPlace place{polygon};
  query_.closestPointOnPoly(polygon, &position.x, &place.position.x, nullptr);
  return place;
}

MeshPlace Pathfinder::NearestAmong(std::span<const dtPolyRef> polygons, Vector3 position) const {
  const auto distance = [&](dtPolyRef polygon) {
    return Vector3::Distance(NearestOn(polygon, position).position, position);
  };
  return NearestOn(std::ranges::min(polygons, {}, distance), position);
}

// The search only estimates lengths, so from two points a step apart it may prefer opposite ways
// round a hedge, and a walker that searched every frame would shuffle between them for ever.
bool Pathfinder::Resume(const MeshPlace& start, const MeshPlace& goal, NavMeshPath& path) {
  std::vector<dtPolyRef>& corridor = path.corridor_;
  if (corridor.empty() || path.corners.empty() || path.meshSerial_ != serial_ ||
      path.goalPolygon_ != goal.polygon)
    return false;
  const MeshPlace lastStart{corridor.front(), path.corners.front()};
  if (Vector3::Distance(start.position, lastStart.position) > kLongestStride) return false;

  // Overshooting a corner can carry the walker into a polygon beside the corridor.
  const bool strayed = std::ranges::find(corridor, start.polygon) == corridor.end();
  const std::span<const dtPolyRef> wayBack =
      strayed ? search_->Run(start, lastStart) : std::span(&start.polygon, 1);
  const auto junction = std::ranges::find_first_of(wayBack, corridor);
  if (junction == wayBack.end()) return false;

  corridor.erase(corridor.begin(), std::ranges::find(corridor, *junction));
  corridor.insert(corridor.begin(), wayBack.begin(), junction);
  return true;
}

void Pathfinder::Plan(const MeshPlace& start, const MeshPlace& goal, NavMeshPath& path) {
  std::span<const dtPolyRef> route = search_->Run(start, goal);
  if (route.empty()) route = search_->Run(start, NearestAmong(search_->reached(), goal.position));

  path.corridor_.reserve(kUsualMostPolygons);
  path.corridor_.assign(route.begin(), route.end());
  path.goalPolygon_ = goal.polygon;
  path.meshSerial_ = serial_;
}

void Pathfinder::PullTaut(Vector3 start, Vector3 end, NavMeshPath& path) {
  int count = 0;
  query_.findStraightPath(&start.x, &end.x, path.corridor_.data(), Count(path.corridor_),
                          &corners_.front().x, nullptr, nullptr, &count, Count(corners_));

  path.corners.reserve(kUsualMostCorners);
  path.corners.assign(1, start);
  for (int i = 1; i + 1 < count; ++i) {
    if (Vector3::Distance(corners_[i], start) > kCornerReach) path.corners.push_back(corners_[i]);
  }
  path.corners.push_back(end);
}

}  // namespace hedgelight
