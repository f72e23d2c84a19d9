#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Stands a container's children on an ellipse, with the selected one in front, at the bottom.
/// Dragging anywhere on the screen turns it; let go, it settles on the selection.
class CarouselSelector : public Component {
 public:
  float radiusX = 0.0f;  ///< The half-axes, in the container's units.
  float radiusY = 0.0f;
  bool useDepth = false;   ///< Also brings the front nearer along z.
  bool dimOthers = false;  ///< Greys the sprites of the children that are not selected.
  Ref<Transform> container;
  float rotation = 0.0f;  ///< In turns. Of n children, child i is in front at i / n.
  int selectedIndex = 0;

  /// The next update wraps the index and starts to turn there.
  void Step(int step) { selectedIndex += step; }
  /// Selects the first child from half a turn away, so that it swings in.
  void ResetCarousel();
  /// `selectedIndex` wrapped into `count` children, which after a `Step` it may not be yet.
  int SelectionAmong(int count) const { return (selectedIndex % count + count) % count; }

  static void Describe(TypeInfo<CarouselSelector>& type);

  void Update() override;
  void OnDrawGizmos() override;

  Vector2 lastMouse;
  /// Turns still to go to the selection; 0 once there. A drag leaves it as it was.
  float restDistance = 0.0f;

 private:
  void PlaceChildren(int count);
  void Settle(int count);
  void FollowDrag(int count);
};

}  // namespace hedgelight
