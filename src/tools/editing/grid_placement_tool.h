#pragma once

#include <vector>

#include "tools/editing/ground_cursor_tool.h"

namespace hedgelight {

class Text;

/// Stamps palette entries on a quarter-unit grid, each kind under its own parent, and erases them.
class GridPlacementTool : public GroundCursorTool {
 public:
  std::vector<Ref<Transform>> parents;  ///< One for each palette entry, and at least three.
  bool eraseMode = false;
  Ref<Text> readoutText;

  void SelectPrefab(int index);
  void SetEraseMode(bool erase);
  /// Places at the cursor, or in erase mode deletes what is highlighted.
  void Apply();

  static void Describe(TypeInfo<GridPlacementTool>& type);

  void Update() override;

 private:
  void HighlightNearest();
  void Highlight(Ref<SpriteRenderer> renderer);
  void DebugReadout();
};

}  // namespace hedgelight
