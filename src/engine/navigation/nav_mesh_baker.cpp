#include "engine/navigation/nav_mesh_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace hedgelight {
namespace {

/// Recast counts the spans of a field in 24 bits.
constexpr float kMostCells = 1 << 24;
/// In cells: enough to straighten the stairs of a slanted edge, too little to cut a real corner.
constexpr float kOutlineTolerance = 0.9f;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* problem) {
  if (!succeeded)
    throw std::runtime_error(std::string("The navigation mesh cannot be baked: ") + problem);
}

/// Lays the ground into a grid of cells, cuts the obstacles out, and outlines what is left.
class Baker {
 public:
  Baker(const NavMeshSizes& sizes, const Bounds& area) : sizes_(sizes) {
    // Cells line up with the world's axes, so walls on whole units fall exactly between them.
    const Vector3 cell{sizes.cellSize, sizes.cellHeight, sizes.cellSize};
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
      min_.*axis = (Mathf::Floor(area.min().*axis / cell.*axis) - 1) * cell.*axis;
    }
    max_ = area.max() + cell;
    const Vector3 cells = (max_ - min_) / sizes.cellSize;
    Require(cells.x * cells.z < kMostCells, "the ground is too large for the cell size");
    width_ = Mathf::CeilToInt(cells.x);
    depth_ = Mathf::CeilToInt(cells.z);
  }

  void LayGround(std::span<const Shape> floors) {
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context_, *field, width_, depth_, &min_.x, &max_.x,
                                sizes_.cellSize, sizes_.cellHeight),
            "out of memory");
    for (const Shape& floor : floors) {
      ForEachCellUnder(floor.bounds(), [&](int x, int z) {
        if (const std::optional<float> top = TopAt(floor, x, z)) {
          const int level = Mathf::Clamp(Levels(*top - min_.y) + 1, 1, RC_SPAN_MAX_HEIGHT);
          rcAddSpan(&context_, *field, x, z, 0, level, RC_WALKABLE_AREA, 0);
        }
      });
    }
    Require(rcBuildCompactHeightfield(&context_, Levels(sizes_.agentHeight),
                                      Levels(sizes_.stepHeight), *field, *ground_) &&
                rcErodeWalkableArea(
                    &context_, Mathf::RoundToInt(sizes_.agentRadius / sizes_.cellSize), *ground_),
            "out of memory");
  }

  /// Growing the obstacle keeps its corners square, where eroding the ground would bevel them: a
  /// quarter of the vertices, and the full clearance along both axes all the way round.
  void CutOut(const Shape& obstacle) { Mark(obstacle, RC_NULL_AREA); }

  /// Regions, and so polygons, never span two areas.
  void MarkDoor(const Shape& door, int index) { Mark(door, static_cast<unsigned char>(index + 1)); }

  std::vector<unsigned char> Finish() {
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildRegionsMonotone(&context_, *ground_, 0, 0, 0) &&
                rcBuildContours(&context_, *ground_, kOutlineTolerance, 0, *outlines) &&
                rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *mesh),
            "the ground is too intricate");
    if (mesh->npolys == 0) return {};
    std::fill_n(mesh->flags, mesh->npolys, kWalkablePolygon);
    return Pack(*mesh);
  }

 private:
  int Levels(float height) const { return Mathf::RoundToInt(height / sizes_.cellHeight); }

  /// Gives the walkable cells under the shape, grown by the agent's radius, another area.
  void Mark(Shape shape, unsigned char newArea) {
    shape.halfSize += Vector3::one * sizes_.agentRadius;
    ForEachCellUnder(shape.bounds(), [&](int x, int z) {
      const rcCompactCell& cell = ground_->cells[x + z * width_];
      if (cell.count == 0) return;
      unsigned char& area = ground_->areas[cell.index];
      if (area == RC_WALKABLE_AREA && TopAt(shape, x, z)) area = newArea;
    });
  }

  template <typename Visit>
  void ForEachCellUnder(const Bounds& bounds, Visit visit) const {
    const Vector3 from = (bounds.min() - min_) / sizes_.cellSize;
    const Vector3 to = (bounds.max() - min_) / sizes_.cellSize;
    const int endX = Mathf::Min(Mathf::CeilToInt(to.x), width_);
    const int endZ = Mathf::Min(Mathf::CeilToInt(to.z), depth_);
    for (int z = Mathf::Max(Mathf::FloorToInt(from.z), 0); z < endZ; ++z) {
      for (int x = Mathf::Max(Mathf::FloorToInt(from.x), 0); x < endX; ++x) visit(x, z);
    }
  }

  /// The height of the shape over the middle of a cell; nothing when it does not cover it.
  std::optional<float> TopAt(const Shape& shape, int x, int z) const {
    const Vector3 above{min_.x + (x + 0.5f) * sizes_.cellSize,
                        shape.center.y + shape.halfSize.x + shape.halfSize.y + shape.halfSize.z,
                        min_.z + (z + 0.5f) * sizes_.cellSize};
    const std::optional<Shape::Entry> entry = shape.Raycast(above, Vector3::down);
    return entry ? std::optional(above.y - entry->distance) : std::nullopt;
  }

  std::vector<unsigned char> Pack(const rcPolyMesh& mesh) const {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = sizes_.agentHeight;
    params.walkableRadius = sizes_.agentRadius;
    params.walkableClimb = sizes_.stepHeight;
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "the ground is too intricate");
    const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
    return {data, data + size};
  }

  NavMeshSizes sizes_;
  Vector3 min_, max_;
  int width_ = 0, depth_ = 0;  ///< In cells.
  rcContext context_{false};
  Owned<rcCompactHeightfield> ground_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
};

/// The box round the tops of the floors.
Bounds AreaOf(std::span<const Shape> floors) {
  Vector3 min = floors.front().bounds().max(), max = min;
  for (const Shape& floor : floors) {
    const Bounds bounds = floor.bounds();
    min = Vector3::Min(min, {bounds.min().x, bounds.max().y, bounds.min().z});
    max = Vector3::Max(max, bounds.max());
  }
  return Bounds::MinMax(min, max);
}

}  // namespace

std::vector<unsigned char> BakeNavMesh(std::span<const Shape> solids, const NavMeshSizes& sizes,
                                       std::span<const std::vector<Shape>> doors) {
  Require(sizes.cellSize > 0 && sizes.cellHeight > 0 && sizes.agentHeight > 0 &&
              sizes.agentRadius >= 0 && sizes.stepHeight >= 0,
          "its sizes must be positive");
  Require(doors.size() <= kMostDoors, "there are too many doors");

  const auto inTheWay = [&](const Shape& shape) {
    const Bounds bounds = shape.bounds();
    return bounds.max().y > sizes.stepHeight && bounds.min().y < sizes.agentHeight;
  };
  std::vector<Shape> floors, obstacles;
  for (const Shape& solid : solids) {
    if (solid.bounds().max().y <= sizes.stepHeight) {
      floors.push_back(solid);
    } else if (inTheWay(solid)) {
      obstacles.push_back(solid);
    }
  }
  if (floors.empty()) return {};

  Baker baker(sizes, AreaOf(floors));
  baker.LayGround(floors);
  for (const Shape& obstacle : obstacles) baker.CutOut(obstacle);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    for (const Shape& shape : doors[i]) {
      if (inTheWay(shape)) baker.MarkDoor(shape, static_cast<int>(i));
    }
  }
  return baker.Finish();
}

}  // namespace hedgelight
