#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// A level grid of gizmo lines, centred on its object.
class GridGizmo : public Component {
 public:
  int cellsZ = 10;
  int cellsX = 10;
  float cellSize = 1.0f;

  static void Describe(TypeInfo<GridGizmo>& type);

  void OnDrawGizmos() override;
};

}  // namespace hedgelight
