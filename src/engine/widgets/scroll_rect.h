#pragma once

#include "engine/widgets/pointer_handler.h"

namespace hedgelight {

/// Slides tall content up and down behind a viewport: by wheel, by dragging, by its scrollbar, and
/// to keep the selection in view.
class ScrollRect : public PointerHandler {
 public:
  Ref<RectTransform> viewport;  ///< Usually has a `RectClip`.
  Ref<RectTransform> content;   ///< A child of the viewport, anchored to its top edge.
  float wheelStep = 64;         ///< Canvas units a notch.

  static void Describe(TypeInfo<ScrollRect>& type);

  /// 1 at the top, 0 at the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  /// The share of the content that the viewport shows; 1 when all of it fits.
  float visibleShare() const;

  /// Positive distances, in canvas units, go further down the content.
  void ScrollBy(float distance);
  /// Scrolls as little as shows `item` whole.
  void Reveal(const RectTransform& item);

  void OnDrag(const PointerEvent& pointer) override;
  void Present() override;
  void OnEnable() override { revealed_ = nullptr; }

 private:
  /// How far the content can be scrolled, and how far it is.
  float range() const;
  float offset() const;

  Ref<GameObject> revealed_;
};

}  // namespace hedgelight
