/*
 * Turns the frame's mouse and touch state into calls on the handlers under the pointers. Update
 * runs the mouse and then the touches, and both feed the same steps: Begin records a press, Move
 * forwards its travel, and End removes it and may click. Presses live in one list keyed by pointer
 * id, so several fingers can each hold a handler of their own. They share clicked_, which Update
 * clears first and which limits the frame to one click.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/immediate_gui.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/widget_selection.h"

namespace hedgelight {
namespace {

/// Canvas units that a pointer travels before its press counts as a drag.
constexpr float kDragThreshold = 10;
constexpr std::size_t kReservedPresses = 11;

/// The nearest enabled `T` at or above `from`.
template <class T>
Ref<T> FindAbove(Ref<Transform> from) {
  // A disabled match does not end the search; the walk goes on to the parents.
  for (; from; from = from->parent()) {
    const Ref<T> found = from->GetComponent<T>();
    if (found && found->isActiveAndEnabled()) return found;
  }
  return nullptr;
}

/// The `T` that a pointer at this point speaks to. Nothing outside the topmost scope answers.
template <class T>
Ref<T> FindAt(Vector2 screenPoint) {
  const Ref<Widget> hit = CanvasStack::Get().WidgetAt(screenPoint);
  if (!hit || ImmediateGui::Get().Covers(screenPoint)) return nullptr;
  const Ref<T> found = FindAbove<T>(hit->transform());
  const Ref<FocusScope> scope = WidgetSelection::Get().scope();
  // A match outside the scope gives null; the search does not go on to whatever lies behind it.
  return found && (!scope || scope->Contains(*found)) ? found : nullptr;
}

// Returns `handler` itself if it takes drags, and null if nothing up the chain does.
Ref<PointerHandler> FindDragTakerAbove(Ref<PointerHandler> handler) {
  while (handler && !handler->TakesDrags()) {
    handler = FindAbove<PointerHandler>(handler->transform().parent());
  }
  return handler;
}

void SelectIfReachable(const Ref<Selectable>& control) {
  if (control && control->IsReachable()) WidgetSelection::Get().SetByPointer(*control);
}

void Send(const Ref<PointerHandler>& handler, void (PointerHandler::*message)(const PointerEvent&),
          const PointerEvent& event) {
  if (handler) Guarded(handler.get(), [&] { (*handler.*message)(event); });
}

}  // namespace

PointerRouter::PointerRouter() { presses_.reserve(kReservedPresses); }

bool PointerRouter::Update() {
  clicked_ = false;
  UpdateMouse();
  UpdateTouches();
  return clicked_;
}

void PointerRouter::UpdateMouse() {
  const Vector2 position = Input::mousePosition();
  // A mouse at rest leaves the selection to the keys.
  if (std::exchange(mousePosition_, position) != position && !Find(kMouse)) {
    SelectIfReachable(FindAt<Selectable>(position));
  }
  // ScrollBy counts downwards, hence the sign: one positive notch with a step of 64 scrolls by
  // -64.
  if (const float notches = Input::mouseScrollDelta().y; notches != 0) {
    const Ref<ScrollRect> view = FindAt<ScrollRect>(position);
    if (view) view->ScrollBy(-notches * view->wheelStep);
  }

  if (Input::GetKeyDown(KeyCode::Mouse0)) Begin(kMouse, position);
  // Comes before End, so that the press already holds the release position when End looks for what
  // lies under it.
  Move(kMouse, position);
  if (!Input::GetKey(KeyCode::Mouse0)) End(kMouse, true);
}

void PointerRouter::UpdateTouches() {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) Begin(touch.fingerId, touch.position);
    Move(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // A canceled touch still releases its handler, but does not click it.
      End(touch.fingerId, touch.phase == TouchPhase::Ended);
    }
  }
}

void PointerRouter::Begin(int pointer, Vector2 position) {
  const Ref<PointerHandler> handler = FindAt<PointerHandler>(position);
  // A second finger must not wrest a joystick or a slider from the first.
  const auto holdsIt = [&](const Press& press) { return press.handler == handler; };
  if (!handler || std::ranges::any_of(presses_, holdsIt)) return;

  presses_.push_back({pointer, handler, position, position});
  SelectIfReachable(handler.As<Selectable>());
  Send(handler, &PointerHandler::OnPointerDown, {position});
}

void PointerRouter::Move(int pointer, Vector2 position) {
  Press* press = Find(pointer);
  if (!press || press->position == position) return;
  // The exchange stores the new position and yields the old one: from (100, 50) to (104, 47) the
  // delta is (4, -3).
  const PointerEvent event{position, position - std::exchange(press->position, position)};
  if (!press->handler || !press->handler->isActiveAndEnabled()) return;

  if (!press->handler->TakesDrags()) {
    // The scale factor turns canvas units into pixels: at a factor of 2 the pointer must be 20
    // pixels from its start.
    if (Vector2::Distance(press->start, position) < kDragThreshold * Canvas::scaleFactor()) return;
    const Ref<PointerHandler> taker = FindDragTakerAbove(press->handler);
    if (!taker) return;
    // The first handler is released without a click, and the press now belongs to the taker, which
    // gets a down and then this same movement as its first drag.
    Send(std::exchange(press->handler, taker), &PointerHandler::OnPointerUp, event);
    Send(taker, &PointerHandler::OnPointerDown, event);
  }
  Send(press->handler, &PointerHandler::OnDrag, event);
}

void PointerRouter::End(int pointer, bool mayClick) {
  const Press* found = Find(pointer);
  if (!found) return;
  // Copied and erased before any handler is called, since `found` points into the list and is
  // invalid after the erase.
  const Press press = *found;
  presses_.erase(presses_.begin() + (found - presses_.data()));

  Send(press.handler, &PointerHandler::OnPointerUp, {press.position});
  if (mayClick && !clicked_ && press.handler &&
      FindAt<PointerHandler>(press.position) == press.handler) {
    clicked_ = true;
    Guarded(press.handler.get(), [&] { press.handler->OnPointerClick(); });
  }
}

PointerRouter::Press* PointerRouter::Find(int pointer) {
  const auto found = std::ranges::find(presses_, pointer, &Press::pointer);
  return found == presses_.end() ? nullptr : &*found;
}

}  // namespace hedgelight
