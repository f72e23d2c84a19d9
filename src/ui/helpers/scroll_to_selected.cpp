/*
 * Follows the event system's selection and scrolls the list until the selected entry lies inside
 * the viewport. `Start` fetches the viewport, and each update hands an eligible selection to
 * `ScrollTo`, which measures it and moves part of the way.
 */
#include "ui/helpers/scroll_to_selected.h"

#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"

namespace hedgelight {
namespace {

/// A rectangle's extent along the world's y.
struct Span {
  explicit Span(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    bottom = corners[0].y;
    top = corners[1].y;
  }

  float bottom;
  float top;
};

}  // namespace

void ScrollToSelected::Describe(TypeInfo<ScrollToSelected>& type) {
  type.Field("scrollRect", &ScrollToSelected::scrollRect)
      .Field("content", &ScrollToSelected::content)
      .Field("speed", &ScrollToSelected::speed)
      .Hook("ScrollTo", &ScrollToSelected::ScrollTo);
}

void ScrollToSelected::Start() {
  // Returning here leaves `viewport` null, which keeps `Update` idle from then on.
  if (!scrollRect || !content) return Log::Error("{} needs a scroll view and its content", name());
  viewport = scrollRect->viewport;
}

void ScrollToSelected::Update() {
  const Ref<GameObject> selected = EventSystem::currentSelectedGameObject();
  if (!viewport || !selected) return;
  // Clearing the selection ends the following; were it kept, the next frame would scroll straight
  // back to it.
  if (Input::mouseScrollDelta().y != 0) return EventSystem::SetSelectedGameObject(nullptr);
  // Only direct children of `content` are followed, so selecting something elsewhere on the screen
  // does not move the list.
  if (selected->transform().parent() != &content->transform()) return;

  selectedRect = RectTransform::Of(*selected);
  ScrollTo(*selectedRect);
}

void ScrollToSelected::ScrollTo(const RectTransform& item) {
  // Brings the layout up to date before the corners are read.
  Canvas::ForceUpdateCanvases();
  const Span entry(item);
  const Span view(*viewport);
  // In world units like the other two, or a scaled canvas would overshoot.
  const Span whole(*content);
  const float height = whole.top - whole.bottom;
  if (height <= 0) return;

  const float current = scrollRect->verticalNormalizedPosition();
  float wanted = current;
  // The overshoot becomes a share of the content's height: a top at 12 over a view top at 10, with
  // content 20 high, adds 0.1. The top edge is tested first, so it wins when an entry sticks out
  // at both ends.
  if (entry.top > view.top) {
    wanted += (entry.top - view.top) / height;
  } else if (view.bottom > entry.bottom) {
    wanted -= (view.bottom - entry.bottom) / height;
  }
  scrollRect->SetVerticalNormalizedPosition(
      Mathf::Lerp(current, Mathf::Clamp01(wanted), Time::deltaTime() * speed));
}

}  // namespace hedgelight
