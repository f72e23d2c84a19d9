#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class RectTransform;
class ScrollRect;

/// Keeps the selected entry of a list in view, until the mouse wheel takes over.
class ScrollToSelected : public Component {
 public:
  Ref<ScrollRect> scrollRect;
  Ref<RectTransform> content;  ///< The entries' parent.
  float speed = 300.0f;        ///< The share of the remaining way that a second covers.

  /// Scrolls one frame's worth towards showing `item` whole.
  void ScrollTo(const RectTransform& item);

  static void Describe(TypeInfo<ScrollToSelected>& type);

  void Start() override;
  void Update() override;

  Ref<RectTransform> selectedRect;  ///< The entry followed last.
  Ref<RectTransform> viewport;
};

}  // namespace hedgelight
