/*
 * Finds the object's RectTransform on first use and keeps it for later calls.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/rect_transform.h"

namespace hedgelight {

RectTransform& Widget::rectTransform() const {
  if (!rectTransform_) rectTransform_ = RectTransform::Of(gameObject());
  return *rectTransform_;
}

}  // namespace hedgelight
