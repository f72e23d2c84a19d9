#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

class Camera;
class SpriteRenderer;

/// What the level-editing aids share: a cursor sprite that follows the mouse over the ground, and a
/// palette of things to put there. Nothing they change is saved.
class GroundCursorTool : public Component {
 public:
  Ref<Transform> trackedObject;  ///< Its position opens the readout.
  Ref<Camera> editCamera;
  Ref<SpriteRenderer> cursorRenderer;
  std::vector<Ref<SpriteRenderer>> palette;
  int selectedIndex = 0;
  Ref<GameObject> spawnPrefab;

  /// A copy of `spawnPrefab`, placed and turned like this object.
  Ref<GameObject> SpawnHere();

  static void Describe(TypeInfo<GroundCursorTool>& type);

  Ref<SpriteRenderer> hovered;

 protected:
  GroundCursorTool() = default;

  Vector3 MouseInWorld() const;
  Vector3 cursorPosition() const;
  /// Puts the cursor on the grid point nearest to `point`.
  void SnapCursorTo(Vector3 point, float stepsPerUnit);
  /// A copy of the selected palette entry, at the cursor.
  Ref<SpriteRenderer> CreateAtCursor(Transform& parent);
  std::string DescribePositions() const;
};

}  // namespace hedgelight
