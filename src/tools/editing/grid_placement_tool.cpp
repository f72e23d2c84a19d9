/*
 * Puts new objects on a grid, or erases the highlighted one. Update moves the cursor and, in erase
 * mode, marks the nearest object; Apply then acts on that state. One index picks both the palette
 * entry and the parent, so the two lists must keep the same order.
 */
#include "tools/editing/grid_placement_tool.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {
namespace {

constexpr float kStepsPerUnit = 4.0f;
// The search starts with this as its best distance, so an object exactly 32 units away is already
// out of reach.
constexpr float kEraseRange = 32.0f;

}  // namespace

void GridPlacementTool::Describe(TypeInfo<GridPlacementTool>& type) {
  type.Base<GroundCursorTool>()
      .Required("parents", &GridPlacementTool::parents)
      .Field("eraseMode", &GridPlacementTool::eraseMode)
      .Required("readoutText", &GridPlacementTool::readoutText)
      .Hook("SelectPrefab", &GridPlacementTool::SelectPrefab)
      .Hook("SetEraseMode", &GridPlacementTool::SetEraseMode)
      .Hook("Apply", &GridPlacementTool::Apply);
}

void GridPlacementTool::SelectPrefab(int index) {
  cursorRenderer->sprite = At(palette, index)->sprite;
  selectedIndex = index;
}

void GridPlacementTool::SetEraseMode(bool erase) {
  eraseMode = erase;
  // Update highlights in erase mode only, so without this a red object would stay red after
  // leaving it.
  Highlight(nullptr);
}

void GridPlacementTool::Apply() {
  if (eraseMode) {
    if (hovered) Destroy(hovered->gameObject());
    return;
  }
  Transform& parent = *At(parents, selectedIndex);
  for (const Transform& child : parent.children()) {
    // Only the selected parent is searched, so objects under different parents may share a cell.
    if (child.position() == cursorPosition()) return Log::Error("That cell is taken");
  }
  CreateAtCursor(parent);
}

void GridPlacementTool::Update() {
  SnapCursorTo(MouseInWorld(), kStepsPerUnit);
  DebugReadout();
  if (eraseMode) HighlightNearest();
}

void GridPlacementTool::HighlightNearest() {
  Ref<SpriteRenderer> nearest;
  float best = kEraseRange;
  for (const Ref<Transform>& parent : parents) {
    for (const Transform& child : parent->children()) {
      const float distance = Vector3::Distance(child.position(), cursorPosition());
      if (distance >= best) continue;
      best = distance;
      nearest = child.GetComponent<SpriteRenderer>();
    }
  }
  // Null when nothing is in range, which clears the last highlight.
  Highlight(nearest);
}

void GridPlacementTool::Highlight(Ref<SpriteRenderer> renderer) {
  // White comes before red, so an object that stays the nearest ends up red.
  if (hovered) hovered->color = Color::white;
  hovered = renderer;
  if (hovered) hovered->color = Color::red;
}

void GridPlacementTool::DebugReadout() {
  std::string readout = DescribePositions();
  for (int index = 0; index < 3; ++index) {
    const Transform& parent = *At(parents, index);
    readout += Format("\n{}: {}", parent.name(), parent.childCount());
  }
  readoutText->SetText(readout);
}

}  // namespace hedgelight
