/*
 * Slides the content by changing its anchored y between 0 and the height by which it exceeds the
 * viewport. Dragging, revealing and setting the normalized position all go through ScrollBy, which
 * keeps to that range. Present repeats the clamp and then brings a newly selected item into view.
 */
#include "engine/widgets/scroll_rect.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_selection.h"

namespace hedgelight {
namespace {

/// Shown beyond a revealed item, in canvas units: room for its glow, and a hint of the next one.
constexpr float kRevealMargin = 16;

}  // namespace

void ScrollRect::Describe(TypeInfo<ScrollRect>& type) {
  type.Required("viewport", &ScrollRect::viewport)
      .Required("content", &ScrollRect::content)
      .Field("wheelStep", &ScrollRect::wheelStep)
      .Hook("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

float ScrollRect::verticalNormalizedPosition() const {
  // With a range of 300, an offset of 75 gives 0.75.
  return 1 - Mathf::InverseLerp(0, range(), offset());
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  ScrollBy(Mathf::Lerp(range(), 0, position) - offset());
}

float ScrollRect::visibleShare() const {
  return range() > 0 ? viewport->size().y / content->size().y : 1;
}

void ScrollRect::ScrollBy(float distance) {
  const Vector2 from = content->anchoredPosition();
  const Vector2 to{from.x, Mathf::Clamp(from.y + distance, 0.0f, range())};
  // Setting the position places the content's whole tree again, so an unchanged one is skipped.
  if (to != from) content->SetAnchoredPosition(to);
}

void ScrollRect::Reveal(const RectTransform& item) {
  const Affine toScreen = viewport->ToScreen();
  const Rect view = viewport->rect();
  const Rect bounds = item.screenRect();
  const float above = toScreen.Undo(bounds.max()).y + kRevealMargin - view.yMax();
  const float below = view.y - (toScreen.Undo(bounds.min()).y - kRevealMargin);
  if (above > 0) {
    ScrollBy(-above);
  } else if (below > 0) {
    // Here -above is the room left over the item, and going no further keeps the top of an item
    // taller than the view visible: with below 50 and above -30 it scrolls by 30.
    ScrollBy(Mathf::Min(below, -above));
  }
}

void ScrollRect::OnDrag(const PointerEvent& pointer) {
  const Affine toScreen = viewport->ToScreen();
  // Converting both points turns pixels into the viewport's units: at a scale of 2, dragging up by
  // 20 pixels scrolls by 10.
  ScrollBy(toScreen.Undo(pointer.position).y - toScreen.Undo(pointer.position - pointer.delta).y);
}

void ScrollRect::Present() {
  ScrollBy(0);  // The content may have shrunk.

  const WidgetSelection& selection = WidgetSelection::Get();
  const Ref<GameObject> selected = selection.selected();
  if (selected == revealed_) return;
  // Noted even when nothing is revealed, so each new selection is handled once and the player can
  // then scroll away from it.
  revealed_ = selected;
  // Scrolling under a hovering mouse would hand it one item after another.
  if (selected && !selection.madeByPointer() &&
      selected->transform().IsChildOf(content->transform())) {
    Reveal(RectTransform::Of(*selected));
  }
}

float ScrollRect::range() const { return Mathf::Max(content->size().y - viewport->size().y, 0.0f); }

float ScrollRect::offset() const { return content->anchoredPosition().y; }

}  // namespace hedgelight
