/*
 * Varies the on-screen joystick by when its background shows and whether it moves. The overrides
 * place, drag or hide the background, and leave the input value and the handle to the base class,
 * which each of them calls. The mode switcher does the same work by testing its mode at each
 * event.
 */
#include "ui/touch/joysticks.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/rect_transform.h"

namespace hedgelight {

void StaticJoystick::Describe(TypeInfo<StaticJoystick>& type) { type.Base<OnScreenJoystick>(); }

void PopupJoystick::Describe(TypeInfo<PopupJoystick>& type) { type.Base<OnScreenJoystick>(); }

void PopupJoystick::Start() {
  OnScreenJoystick::Start();
  HideBackground();
}

void PopupJoystick::OnPointerDown(const PointerEvent& pointer) {
  // The background is placed before the base handles the press, because the pull is measured from
  // where the background stands.
  ShowBackgroundAt(pointer.position);
  OnScreenJoystick::OnPointerDown(pointer);
}

void PopupJoystick::OnPointerUp(const PointerEvent& pointer) {
  HideBackground();
  OnScreenJoystick::OnPointerUp(pointer);
}

void DragFollowJoystick::Describe(TypeInfo<DragFollowJoystick>& type) {
  type.Base<PopupJoystick>().Property("moveThreshold", &DragFollowJoystick::MoveThreshold,
                                      &DragFollowJoystick::SetMoveThreshold);
}

void DragFollowJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
  // The magnitude was measured before this move and is passed on unchanged, so the base still
  // limits the full pull to the rim.
  DragBackground(moveThreshold_, magnitude, normalised, radius);
  PopupJoystick::HandleInput(magnitude, normalised, radius);
}

void ModeSwitchJoystick::Describe(TypeInfo<ModeSwitchJoystick>& type) {
  type.Base<OnScreenJoystick>()
      .Property("moveThreshold", &ModeSwitchJoystick::MoveThreshold,
                &ModeSwitchJoystick::SetMoveThreshold)
      .Field("mode", &ModeSwitchJoystick::mode_)
      .Hook("SetMode", &ModeSwitchJoystick::SetMode);
}

void ModeSwitchJoystick::Start() {
  OnScreenJoystick::Start();
  // Has to be read before SetMode, which in fixed mode writes it back at once, and before a press
  // can move the background.
  fixedPosition_ = background->anchoredPosition();
  SetMode(mode_);
}

void ModeSwitchJoystick::SetMode(JoystickMode mode) {
  mode_ = mode;
  // The other two modes keep the background hidden until a press shows it.
  if (mode != JoystickMode::Fixed) return HideBackground();
  background->SetAnchoredPosition(fixedPosition_);
  background->gameObject().SetActive(true);
}

void ModeSwitchJoystick::OnPointerDown(const PointerEvent& pointer) {
  if (mode_ != JoystickMode::Fixed) ShowBackgroundAt(pointer.position);
  OnScreenJoystick::OnPointerDown(pointer);
}

void ModeSwitchJoystick::OnPointerUp(const PointerEvent& pointer) {
  if (mode_ != JoystickMode::Fixed) HideBackground();
  OnScreenJoystick::OnPointerUp(pointer);
}

void ModeSwitchJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
  // The threshold matters in this mode alone; in the other two the finger may stray without moving
  // the background.
  if (mode_ == JoystickMode::DragFollow) {
    DragBackground(moveThreshold_, magnitude, normalised, radius);
  }
  OnScreenJoystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace hedgelight
