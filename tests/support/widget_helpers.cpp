/*
 * Reaches widgets as a player would and reads the texts that can be seen. `Choose` serves all
 * devices: mouse and touch go through `Aim`, which scrolls the widget into view and checks that
 * nothing covers it, while keys and pad go through `SteerTo`, which finds a shortest way and
 * follows it press by press. Both work on the running engine and step its frames. A control that
 * cannot be reached throws an error that names its path.
 */
#include "support/widget_helpers.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/host/display.h"
#include "engine/host/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/control_search.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/insets.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_selection.h"
#include "support/input_helpers.h"
#include "ui/helpers/option_row.h"

namespace hedgelight {
namespace {

// Limits both wheel turns and selection moves, so that a screen that never gets there cannot hang
// the test.
constexpr int kMostMoves = 200;

struct Arrow {
  MoveDirection direction;
  KeyCode key;
  KeyCode padButton;
};

// The order settles ties: of two equally short ways, the one that begins with Down is taken before
// the one with Up.
constexpr Arrow kArrows[] = {{MoveDirection::Down, KeyCode::DownArrow, KeyCode::PadDown},
                             {MoveDirection::Up, KeyCode::UpArrow, KeyCode::PadUp},
                             {MoveDirection::Right, KeyCode::RightArrow, KeyCode::PadRight},
                             {MoveDirection::Left, KeyCode::LeftArrow, KeyCode::PadLeft}};

void Step() { Engine::Get().Step(1.0f / 60.0f); }

[[noreturn]] void Fail(const GameObject& widget, const std::string& problem) {
  throw std::runtime_error(widget.path() + " " + problem);
}

void TapOn(Device device, KeyCode key, KeyCode padButton) {
  Tap(device == Device::Pad ? padButton : key);
}

void WheelIntoView(GameObject& widget) {
  const Ref<ScrollRect> view = widget.GetComponentInParent<ScrollRect>();
  // A widget beside the content, such as a scroll bar, does not move with the wheel.
  if (!view || !widget.transform().IsChildOf(view->content->transform())) return;
  const Rect window = view->viewport->screenRect();
  // If the turns run out, it just returns, and the checks in `Aim` decide.
  for (int i = 0; i < kMostMoves && !window.Contains(ScreenPointOf(widget)); ++i) {
    InputFeed::MoveMouse(window.center());
    // With y up, a widget at 100 in a window centred on 400 gives -1, which turns the wheel down.
    InputFeed::TurnWheel({0, Mathf::Sign(ScreenPointOf(widget).y - window.center().y)});
    Step();
  }
}

/// Where to point at the widget.
Vector2 Aim(GameObject& widget) {
  // Lets a screen that has just changed settle before positions are read.
  Step();
  if (!widget.activeInHierarchy()) Fail(widget, "is hidden");
  WheelIntoView(widget);
  const Vector2 point = ScreenPointOf(widget);
  const Ref<Widget> hit = CanvasStack::Get().WidgetAt(point);
  if (!hit) Fail(widget, "cannot be pointed at");
  // The hit may be a part of the widget, such as the label on a button.
  if (!hit->transform().IsChildOf(widget.transform())) Fail(widget, "lies behind " + hit->path());
  return point;
}

/// A slider or an option row would take the move for itself.
bool LeadsAway(const Ref<Selectable>& control, MoveDirection direction) {
  const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
  return !(sideways && (control.As<Slider>() || control.As<OptionRow>()));
}

/// The first move of a shortest way, by a breadth-first search.
std::optional<Arrow> FirstMoveTowards(Selectable& from, const GameObject& goal) {
  struct Visit {
    Ref<Selectable> control;
    std::optional<Arrow> firstMove;
  };
  // Both the queue and the record of what was seen: `i` is its head, and entries are never
  // removed, so no control is visited twice.
  std::vector<Visit> visits{{from, std::nullopt}};
  for (std::size_t i = 0; i < visits.size(); ++i) {
    // A copy, because `push_back` below may move the vector's elements.
    const Visit visit = visits[i];
    // This is empty if the goal is the start itself, so callers have to rule that out first.
    if (&visit.control->gameObject() == &goal) return visit.firstMove;
    for (const Arrow& arrow : kArrows) {
      if (!LeadsAway(visit.control, arrow.direction)) continue;
      const Ref<Selectable> next =
          FindNeighbour(*visit.control, arrow.direction, WidgetSelection::Get().scope().get());
      const auto isNext = [&](const Visit& seen) { return seen.control == next; };
      if (next && std::ranges::none_of(visits, isNext)) {
        // A neighbour of the start gets the arrow itself, and those further on inherit it: a
        // control reached by Down and then Right carries Down.
        visits.push_back({next, visit.firstMove.value_or(arrow)});
      }
    }
  }
  return std::nullopt;
}

template <class Visit>
void ForEachVisibleText(Visit&& visit) {
  for (const auto& [widget, surroundings] : CanvasStack::Get().shown()) {
    const Ref<Text> text = widget.template As<Text>();
    if (!text || !text->isActiveAndEnabled() || text->text().empty()) continue;
    // The three are multiplied, so a zero in one of them is enough to hide the text.
    if (surroundings.alpha * text->color.a * text->tint.a <= 0) continue;
    // The bounds are turned into screen pixels to compare with the clip, but clipped texts are
    // passed on too, and each caller judges them.
    visit(*text, surroundings.toScreen.Bounds(text->layout().BoundsIn(surroundings.rect)),
          surroundings.clip);
  }
}

}  // namespace

void ResizeScreen(int width, int height) {
  Display::Get().size = {width, height};
  // The new size shows in the layout only after a frame.
  Step();
}

Vector2 ScreenPointOf(GameObject& widget) {
  return RectTransform::Of(widget).screenRect().center();
}

void ClickOn(GameObject& widget) { Click(Aim(widget)); }

void TouchOn(GameObject& widget) { TouchAt(Aim(widget)); }

void SteerTo(GameObject& control, Device device) {
  const WidgetSelection& selection = WidgetSelection::Get();
  Step();
  // With nothing selected there is no place to search from, so one press has to wake the
  // selection. Where it lands does not matter.
  if (!selection.control()) TapOn(device, KeyCode::DownArrow, KeyCode::PadDown);

  // The way is searched anew after each press, so a selection that lands elsewhere than predicted
  // is still led to the control.
  for (int moves = 0; selection.selected() != &control; ++moves) {
    const Ref<Selectable> from = selection.control();
    if (!from) Fail(control, "cannot be steered to: nothing is selected");
    const std::optional<Arrow> arrow = FirstMoveTowards(*from, control);
    if (!arrow || moves == kMostMoves) Fail(control, "cannot be steered to from " + from->path());
    TapOn(device, arrow->key, arrow->padButton);
  }
}

void Choose(GameObject& control, Device device) {
  if (device == Device::Mouse) return ClickOn(control);
  if (device == Device::Touch) return TouchOn(control);
  SteerTo(control, device);
  TapOn(device, KeyCode::Return, KeyCode::PadSouth);
}

void GoBack(Device device) { TapOn(device, KeyCode::Escape, KeyCode::PadEast); }

std::string SelectedName() {
  const Ref<GameObject> selected = WidgetSelection::Get().selected();
  return selected ? selected->name : "";
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  ForEachVisibleText([&](const Text& text, const Rect& bounds, const Rect& clip) {
    // A text that is only partly inside its clip counts as shown.
    if (clip.Overlaps(bounds)) texts.push_back(text.text());
  });
  return texts;
}

std::vector<std::string> CutOffTexts() {
  const Rect screen = Canvas::ToScreen().Bounds(Canvas::area());
  // Negative insets widen the screen by one on each side, so that rounding at the edge is no
  // fault.
  const Rect allowed = Insets{-1, -1, -1, -1}.Inside(screen);
  std::vector<std::string> texts;
  ForEachVisibleText([&](const Text& text, const Rect& bounds, const Rect& clip) {
    const bool onScreen = allowed.Contains(bounds.min()) && allowed.Contains(bounds.max());
    // A text with a smaller clip may lie outside the screen, as in a list that scrolls, so there
    // only its own overflow counts.
    if (text.overflows() || (clip == screen && !onScreen)) {
      texts.push_back(text.path() + ": " + text.text());
    }
  });
  return texts;
}

}  // namespace hedgelight
