/*
 * Steers the selection from axes and buttons. Each frame `Update` first lets `NextMove` follow the
 * stick, then does at most one thing: cancel the scope, restore a lost selection, submit the
 * control, or move. The held direction and the repeat timer carry over between frames, so `Update`
 * should run once in each.
 */
#include "engine/widgets/key_router.h"

#include <utility>

#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/widgets/control_search.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/menu_buttons.h"
#include "engine/widgets/widget_selection.h"

namespace hedgelight {
namespace {

constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 0.1f;
/// A stick lets go nearer its centre than it takes hold, so that a tremble is not a second push.
constexpr float kPushThreshold = 0.55f;
constexpr float kReleaseThreshold = 0.35f;

float Along(Vector2 stick, MoveDirection direction) {
  // Indexed by the enum's value, so the order must match that of `MoveDirection`.
  constexpr Vector2 kVectors[] = {Vector2::left, Vector2::right, Vector2::up, Vector2::down};
  return Vector2::Dot(stick, kVectors[static_cast<int>(direction)]);
}

std::optional<MoveDirection> PushedDirection(std::optional<MoveDirection> held) {
  const Vector2 stick{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  // While Right is held, a stick at (0.4, 0.5) stays Right although up is stronger; at 0.3 it lets
  // go. A new push needs 0.55.
  if (held && Along(stick, *held) > kReleaseThreshold) return held;

  const MoveDirection vertical = stick.y > 0 ? MoveDirection::Up : MoveDirection::Down;
  const MoveDirection horizontal = stick.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  const MoveDirection strongest = Mathf::Abs(stick.x) > Mathf::Abs(stick.y) ? horizontal : vertical;
  if (Along(stick, strongest) < kPushThreshold) return std::nullopt;
  return strongest;
}

}  // namespace

void KeyRouter::Update() {
  WidgetSelection& selection = WidgetSelection::Get();
  const Ref<FocusScope> scope = selection.scope();
  // An infinite wait stops the repeat until the direction changes, and a fresh push then sets the
  // usual delay.
  const Ref<Selectable> control = selection.control();
  // A direction still held from walking, or from the screen before, must not run down this one.
  if (std::exchange(scope_, scope) != scope) untilRepeat_ = Mathf::Infinity;
  // Asked before the early return, so that a push made while suppressed counts as held afterwards
  // and not as new.
  const std::optional<MoveDirection> move = NextMove();
  if ((!scope && !control) || Input::GetButton("Suppress")) return;

  if (scope && scope->HasWayBack() && Input::GetButtonDown(MenuButtons::cancel())) {
    Input::ConsumeButton(MenuButtons::cancel());
    scope->Cancel();
  } else if (!control) {
    if (move || Input::GetButtonDown(MenuButtons::submit())) selection.Restore();
  } else if (control->IsInteractable() && Input::GetButtonDown(MenuButtons::submit())) {
    Input::ConsumeButton(MenuButtons::submit());
    // Selected before `Submit`, so that a selection made during the submit is not overwritten.
    selection.SetByKeys(*control);
    control->Submit();
  } else if (move) {
    Move(*control, *move);
  }
}

std::optional<MoveDirection> KeyRouter::NextMove() {
  const std::optional<MoveDirection> pushed = PushedDirection(held_);
  // Any change restarts the delay, a release included, which returns no move. A direction held
  // from time 0 moves at about 0, 0.4, 0.5 and 0.6 seconds.
  if (std::exchange(held_, pushed) != pushed) {
    untilRepeat_ = kRepeatDelay;
    return pushed;
  }
  untilRepeat_ -= Time::unscaledDeltaTime();
  if (untilRepeat_ > 0) return std::nullopt;
  untilRepeat_ = kRepeatInterval;
  return pushed;
}

void KeyRouter::Move(Selectable& from, MoveDirection direction) {
  // An interactable control may use the move itself; otherwise the selection goes to a neighbour
  // within the scope, or stays if there is none.
  if (from.IsInteractable() && from.OnMove(direction)) return;
  WidgetSelection& selection = WidgetSelection::Get();
  if (const Ref<Selectable> next = FindNeighbour(from, direction, selection.scope().get())) {
    selection.SetByKeys(*next);
  }
}

}  // namespace hedgelight
