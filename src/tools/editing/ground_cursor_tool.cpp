/*
 * Gives editing tools a cursor on a ground grid and copies things into the scene there. A derived
 * tool passes a point, such as that from MouseInWorld, to SnapCursorTo. From then on the cursor
 * sprite's own transform holds the position, and CreateAtCursor and the readout read it back, so
 * the cursor has to be snapped first. SpawnHere stands apart and uses this object's transform.
 */
#include "tools/editing/ground_cursor_tool.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/format.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void GroundCursorTool::Describe(TypeInfo<GroundCursorTool>& type) {
  type.Required("trackedObject", &GroundCursorTool::trackedObject)
      .Required("editCamera", &GroundCursorTool::editCamera)
      .Required("cursorRenderer", &GroundCursorTool::cursorRenderer)
      .Required("palette", &GroundCursorTool::palette)
      .Field("selectedIndex", &GroundCursorTool::selectedIndex)
      .Field("spawnPrefab", &GroundCursorTool::spawnPrefab)
      .Hook("SpawnHere", &GroundCursorTool::SpawnHere);
}

Ref<GameObject> GroundCursorTool::SpawnHere() {
  return Instantiate(*spawnPrefab, transform().position(), transform().rotation());
}

Vector3 GroundCursorTool::MouseInWorld() const {
  const Vector2 mouse = Input::mousePosition();
  // The depth is the near plane's, so the height of the result is not that of the ground.
  // SnapCursorTo drops it.
  return editCamera->ScreenToWorldPoint({mouse.x, mouse.y, editCamera->nearClipPlane});
}

Vector3 GroundCursorTool::cursorPosition() const { return cursorRenderer->transform().position(); }

void GroundCursorTool::SnapCursorTo(Vector3 point, float stepsPerUnit) {
  // With 4 steps per unit, 1.3 becomes 5.2, rounds to 5 and gives 1.25. The step count must not be
  // zero.
  const auto snap = [=](float value) { return Mathf::Round(value * stepsPerUnit) / stepsPerUnit; };
  cursorRenderer->transform().SetPosition({snap(point.x), 0.0f, snap(point.z)});
}

Ref<SpriteRenderer> GroundCursorTool::CreateAtCursor(Transform& parent) {
  const Ref<SpriteRenderer> copy = Instantiate(*At(palette, selectedIndex), &parent);
  // Set in world space after parenting, so the parent's own offset doesn't shift the copy.
  copy->transform().SetPosition(cursorPosition());
  return copy;
}

std::string GroundCursorTool::DescribePositions() const {
  const Vector3 tracked = trackedObject->position();
  const Vector3 camera = editCamera->transform().position();
  const Vector3 cursor = cursorPosition();
  return FormatForPlayer("Tracked: {} / {}\nCamera: {} / {}\nCursor: {} / {}\n", tracked.x,
                         tracked.z, camera.x, camera.z, cursor.x, cursor.z);
}

}  // namespace hedgelight
