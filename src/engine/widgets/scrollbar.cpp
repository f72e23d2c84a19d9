/*
 * Mirrors and drives the ScrollRect that it finds through its parents. Keys and pointers change
 * only the view's position, and Present then copies that position and the visible share into the
 * handle's anchors.
 */
#include "engine/widgets/scrollbar.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"

namespace hedgelight {
namespace {

/// As a share of the track, so that there is always something to take hold of.
constexpr float kShortestHandle = 0.1f;

}  // namespace

void Scrollbar::Describe(TypeInfo<Scrollbar>& type) {
  type.Base<Selectable>().Required("handle", &Scrollbar::handle);
}

bool Scrollbar::OnMove(MoveDirection direction) {
  if (direction != MoveDirection::Up && direction != MoveDirection::Down) return false;
  const float before = view().verticalNormalizedPosition();
  view().ScrollBy(direction == MoveDirection::Down ? view().wheelStep : -view().wheelStep);
  // False at either end of the content, which lets the selection move on from the bar.
  return view().verticalNormalizedPosition() != before;
}

void Scrollbar::OnPointerDown(const PointerEvent& pointer) {
  Selectable::OnPointerDown(pointer);
  grip_ = ShareOfTrack(pointer.position) - handleBottom();
  // A press beside the handle takes it by the middle, so the drag below centres it on the pointer
  // as far as the track allows.
  if (grip_ < 0 || grip_ > handleLength()) grip_ = handleLength() / 2;
  OnDrag(pointer);
}

void Scrollbar::OnDrag(const PointerEvent& pointer) {
  if (!IsInteractable()) return;
  view().SetVerticalNormalizedPosition(
      Mathf::InverseLerp(0, 1 - handleLength(), ShareOfTrack(pointer.position) - grip_));
}

void Scrollbar::Present() {
  interactable = view().visibleShare() < 1;
  Selectable::Present();
  const float bottom = handleBottom();
  handle->SetAnchors({handle->anchorMin().x, bottom},
                     {handle->anchorMax().x, bottom + handleLength()});
}

void Scrollbar::Influence(Surroundings& surroundings) const {
  // Only made transparent, so the component stays enabled and Present can show it again once the
  // content grows.
  if (!interactable) surroundings.alpha = 0;
}

ScrollRect& Scrollbar::view() const { return *gameObject().GetComponentInParent<ScrollRect>(); }

float Scrollbar::handleLength() const { return Mathf::Max(view().visibleShare(), kShortestHandle); }

float Scrollbar::handleBottom() const {
  return view().verticalNormalizedPosition() * (1 - handleLength());
}

float Scrollbar::ShareOfTrack(Vector2 screenPoint) const {
  const Rect track = handle->parent()->screenRect();
  return Mathf::InverseLerp(track.y, track.yMax(), screenPoint.y);
}

}  // namespace hedgelight
