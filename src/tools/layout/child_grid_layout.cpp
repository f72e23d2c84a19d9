/*
 * Places each child by its index, where the quotient by rows gives the column and the remainder
 * gives the row.
 */
#include "tools/layout/child_grid_layout.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void ChildGridLayout::Describe(TypeInfo<ChildGridLayout>& type) {
  type.Field("rows", &ChildGridLayout::rows)
      .Field("columns", &ChildGridLayout::columns)
      .Field("spacingX", &ChildGridLayout::spacingX)
      .Field("spacingY", &ChildGridLayout::spacingY)
      .Field("childScale", &ChildGridLayout::childScale)
      .Hook("Arrange", &ChildGridLayout::Arrange);
}

void ChildGridLayout::Arrange() {
  // Also keeps the divisions below from dividing by zero.
  if (rows <= 0) return;
  // With 3 rows and 3 columns, child 7 goes to column 2, row 1, and child 9 would need column 3,
  // so the loop ends.
  for (int index = 0; index < transform().childCount() && index / rows < columns; ++index) {
    const int column = index / rows;
    const int row = index % rows;
    Transform& child = transform().GetChild(index);
    child.SetLocalPosition(
        {static_cast<float>(column) * spacingX, static_cast<float>(-row) * spacingY, 0.0f});
    child.SetLocalScale(childScale);
  }
}

}  // namespace hedgelight
