/*
 * Draws the lines of a cell grid about the object's position, along the world's x and z axes
 * whatever the object's rotation.
 */
#include "tools/layout/grid_gizmo.h"

#include "engine/graphics/gizmos.h"
#include "engine/math/mathf.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr int kMostCells = 1000;

}  // namespace

void GridGizmo::Describe(TypeInfo<GridGizmo>& type) {
  type.Field("cellsZ", &GridGizmo::cellsZ)
      .Field("cellsX", &GridGizmo::cellsX)
      .Field("cellSize", &GridGizmo::cellSize);
}

void GridGizmo::OnDrawGizmos() {
  // Written back to the fields, so a larger setting is itself cut down. This bounds the lines
  // drawn at each call.
  cellsX = Mathf::Clamp(cellsX, -kMostCells, kMostCells);
  cellsZ = Mathf::Clamp(cellsZ, -kMostCells, kMostCells);
  const auto point = [this](int x, int z) {
    // Counted in half cells so that odd sizes centre too: with 5 cells, x runs from -5 to 5
    // halves, or -2.5 to 2.5 cells.
    const Vector3 cells{static_cast<float>(2 * x - cellsX), 0, static_cast<float>(2 * z - cellsZ)};
    return transform().position() + cells * (cellSize / 2);
  };
  Gizmos::color = Color::green;
  for (int x = 0; x <= cellsX; ++x) Gizmos::DrawLine(point(x, 0), point(x, cellsZ));
  for (int z = 0; z <= cellsZ; ++z) Gizmos::DrawLine(point(0, z), point(cellsX, z));
}

}  // namespace hedgelight
