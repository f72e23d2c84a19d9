#pragma once

#include "engine/widgets/selectable.h"

namespace hedgelight {

class ScrollRect;

/// Shows and drags the position of the scroll view above it. While selected, up and down scroll,
/// which is how keys and pads read a view that holds no controls.
class Scrollbar : public Selectable {
 public:
  Ref<RectTransform> handle;  ///< Travels the height of its parent.

  static void Describe(TypeInfo<Scrollbar>& type);

  bool OnMove(MoveDirection direction) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerClick() override {}
  bool TakesDrags() const override { return true; }
  void Present() override;
  /// Vanishes while there is nothing to scroll.
  void Influence(Surroundings& surroundings) const override;

 private:
  ScrollRect& view() const;
  /// The handle's length and the place of its lower end, as shares of the track.
  float handleLength() const;
  float handleBottom() const;
  float ShareOfTrack(Vector2 screenPoint) const;

  float grip_ = 0;  ///< From the handle's lower end to the pointer, as a share of the track.
};

}  // namespace hedgelight
