/*
 * Takes the canvases through layout, listing and drawing. `Arrange` settles the rectangles;
 * `Survey` then walks the same trees and flattens them into `shown_`, where each widget keeps the
 * clip, alpha and screen mapping it inherited. `Present`, `Draw` and `WidgetAt` work from that
 * list. Parents precede children and lower canvases precede higher ones, so it runs from back to
 * front. Widgets may be hidden or destroyed after a survey, so these readers check each one again.
 */
#include "engine/widgets/canvas_stack.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace hedgelight {
namespace {

/// Widths flow down a tree and heights flow up it, so nested layouts need a few rounds to agree.
constexpr int kMostRounds = 6;

/// By index, since a widget may add a component.
template <class Visit>
void ForEachEnabledWidget(const GameObject& object, Visit&& visit) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(object.components()[i].get());
    if (widget && widget->isActiveAndEnabled()) visit(*widget);
  }
}

// Only `Draw` asks this. `WidgetAt` does not, so full transparency alone does not rule a widget
// out there.
bool CanBeSeen(const Surroundings& surroundings) {
  return surroundings.alpha > 0 &&
         surroundings.clip.Overlaps(surroundings.toScreen.Bounds(surroundings.rect));
}

}  // namespace

void CanvasStack::Add(Canvas& canvas) {
  // Goes in before the first higher order, hence after its equals: a 1 added to 0, 1, 2 becomes
  // third. The order is read only here, so a later change counts once the canvas is enabled again.
  const auto above = std::ranges::find_if(
      canvases_, [&](const Ref<Canvas>& other) { return other->sortOrder > canvas.sortOrder; });
  canvases_.insert(above, canvas);
}

void CanvasStack::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasStack::Arrange() {
  for (const Ref<Canvas>& canvas : canvases_) {
    canvas->CoverScreen();
    for (int round = 0; round < kMostRounds; ++round) {
      // Ends at the first round in which no widget reports a change; after the last round the
      // layout stands as it is.
      if (!Arrange(canvas->gameObject(), {})) break;
    }
  }
}

bool CanvasStack::Arrange(GameObject& object, const Rect& parent) {
  RectTransform& rect = RectTransform::Of(object);
  rect.Place(parent);
  const Rect own = rect.RectWithin(parent);

  bool changed = false;
  for (const Transform& child : object.transform().children()) {
    // `|=` does not short-circuit, so later children are still arranged after one has changed.
    // They go before this object's own widgets, which can then build on the children's results.
    if (child.gameObject().activeSelf()) changed |= Arrange(child.gameObject(), own);
  }
  ForEachEnabledWidget(
      object, [&](Widget& widget) { Guarded(&widget, [&] { changed |= widget.Arrange(); }); });
  return changed;
}

void CanvasStack::Survey() {
  shown_.clear();
  const Affine toScreen = Canvas::ToScreen();
  const Surroundings screen{Canvas::area(), toScreen, toScreen.Bounds(Canvas::area())};
  for (const Ref<Canvas>& canvas : canvases_) Survey(canvas->gameObject(), screen);
}

void CanvasStack::Survey(GameObject& object, Surroundings surroundings) {
  // A pass of its own, so that an influence reaches all widgets on the object, whatever the order
  // of its components. `surroundings` is a copy, which keeps it from leaking to siblings.
  ForEachEnabledWidget(object, [&](Widget& widget) { widget.Influence(surroundings); });
  ForEachEnabledWidget(object, [&](Widget& widget) { shown_.push_back({widget, surroundings}); });

  for (const Transform& child : object.transform().children()) {
    if (!child.gameObject().activeSelf()) continue;
    const RectTransform& rect = RectTransform::Of(child.gameObject());
    Surroundings inner = surroundings;
    inner.rect = rect.RectWithin(surroundings.rect);
    // The right-hand mapping applies first: from child to parent, then from parent to screen.
    inner.toScreen = surroundings.toScreen * rect.ToParent(surroundings.rect);
    Survey(child.gameObject(), inner);
  }
}

void CanvasStack::Present() {
  for (const Shown& entry : shown_) {
    Widget* widget = entry.widget.get();
    if (widget && widget->isActiveAndEnabled()) Guarded(widget, [&] { widget->Present(); });
  }
}

void CanvasStack::Draw(Painter& painter) const {
  // Changing the clip ends the painter's batch, so neighbours that share one share the push.
  const Rect* clip = nullptr;
  for (const auto& [widget, surroundings] : shown_) {
    if (!widget || !widget->isActiveAndEnabled() || !CanBeSeen(surroundings)) continue;
    if (clip == nullptr || *clip != surroundings.clip) {
      if (clip != nullptr) painter.PopClip();
      // Points into `shown_`, so the list must not change while drawing.
      clip = &surroundings.clip;
      painter.PushClip(*clip);
    }
    widget->Draw(painter, surroundings);
  }
  if (clip != nullptr) painter.PopClip();
}

Ref<Widget> CanvasStack::WidgetAt(Vector2 screenPoint) const {
  // Searches backwards, so the first hit is the frontmost.
  const auto hit = std::find_if(shown_.rbegin(), shown_.rend(), [&](const Shown& entry) {
    return entry.widget && entry.widget->isActiveAndEnabled() &&
           entry.surroundings.blocksRaycasts && entry.surroundings.clip.Contains(screenPoint) &&
           entry.widget->IsHit(screenPoint, entry.surroundings);
  });
  return hit == shown_.rend() ? nullptr : hit->widget;
}

}  // namespace hedgelight
