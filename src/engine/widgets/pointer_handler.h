#pragma once

#include "engine/widgets/widget.h"

namespace hedgelight {

/// The left mouse button, or one finger.
struct PointerEvent {
  Vector2 position;  ///< Screen pixels.
  Vector2 delta;     ///< Movement since the last frame.
};

/// A widget that answers pointers. A press goes to the nearest handler at or above the graphic that
/// it lands on, and stays with it until it is released.
class PointerHandler : public Widget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Follows a release over the handler that was pressed.
  virtual void OnPointerClick() {}

  /// A handler that has no use for drags loses its press to one above it that has, as soon as the
  /// pointer travels. That is how a list of buttons is scrolled by finger.
  virtual bool TakesDrags() const { return true; }
};

}  // namespace hedgelight
