/*
 * Keeps a control's press state and asks WidgetSelection whether it is selected. A click ends in
 * Submit, which tests that the control is interactable, starts the pressed look, plays the sound
 * and calls Activate. The state is derived on each request from the flags, the clock and the
 * selection, so a pressed look runs out without being reset.
 */
#include "engine/widgets/selectable.h"

#include "engine/audio/audio_clip.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget_selection.h"
#include "engine/widgets/widget_speaker.h"

namespace hedgelight {
namespace {

constexpr float kPressedSeconds = 0.12f;

}  // namespace

void Selectable::Describe(TypeInfo<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("navigable", &Selectable::navigable)
      .Field("selectOnLeft", &Selectable::selectOnLeft)
      .Field("selectOnRight", &Selectable::selectOnRight)
      .Field("selectOnUp", &Selectable::selectOnUp)
      .Field("selectOnDown", &Selectable::selectOnDown)
      .Field("whileSelected", &Selectable::whileSelected)
      .Field("selectSound", &Selectable::selectSound)
      .Field("pressSound", &Selectable::pressSound)
      .Field("onSelect", &Selectable::onSelect)
      .Field("onDeselect", &Selectable::onDeselect)
      .Hook("Select", &Selectable::Select)
      .Hook("Submit", &Selectable::Submit);
}

void Selectable::Select() { WidgetSelection::Get().Set(gameObject()); }

void Selectable::Submit() {
  if (!IsInteractable()) return;
  // Unscaled time lets the look run out while the game is paused. It is set before Activate, so
  // that if Activate disables the control, OnDisable still clears it.
  pressedUntil_ = Time::unscaledTimeAsDouble() + kPressedSeconds;
  WidgetSpeaker::Get().Play(pressSound);
  Activate();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowInteraction(gameObject());
}

bool Selectable::IsSelected() const { return WidgetSelection::Get().selected() == &gameObject(); }

SelectableState Selectable::state() const {
  // The order ranks the states: disabled hides a press, and a press hides the selection.
  if (!IsInteractable()) return SelectableState::Disabled;
  if (held_ || Time::unscaledTimeAsDouble() < pressedUntil_) return SelectableState::Pressed;
  return IsSelected() ? SelectableState::Selected : SelectableState::Normal;
}

void Selectable::OnSelectionChanged(bool selected) {
  // Switched before the events run, so listeners find it up to date.
  if (whileSelected) whileSelected->SetActive(selected);
  (selected ? onSelect : onDeselect).Invoke();
}

void Selectable::Present() {
  // Also corrects an object that was active from the start though its control is not selected.
  if (whileSelected && whileSelected->activeSelf() != IsSelected()) {
    whileSelected->SetActive(IsSelected());
  }
}

void Selectable::OnDisable() {
  // Without this, a control disabled in the middle of a press could come back still looking
  // pressed.
  held_ = false;
  pressedUntil_ = 0;
}

}  // namespace hedgelight
