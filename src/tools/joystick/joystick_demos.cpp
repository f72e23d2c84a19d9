/*
 * Two components that read an on-screen joystick. One turns its tilt into velocity at each physics
 * step; the other passes numbers and switches from controls to the joystick's options and prints
 * its direction.
 */
#include "tools/joystick/joystick_demos.h"

#include "engine/graphics/sprite.h"
#include "engine/host/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/touch/joysticks.h"

namespace hedgelight {

void JoystickDrivenBody::Describe(TypeInfo<JoystickDrivenBody>& type) {
  type.Field("moveSpeed", &JoystickDrivenBody::moveSpeed)
      .Required("joystick", &JoystickDrivenBody::joystick)
      .Required("body", &JoystickDrivenBody::body);
}

void JoystickDrivenBody::FixedUpdate() {
  // The stick's vertical axis drives world z, and y stays zero, so the stick never lifts the body.
  const Vector3 direction{joystick->Horizontal(), 0.0f, joystick->Vertical()};
  // VelocityChange leaves mass out. Scaling by the step makes the gain independent of the step
  // length: with a speed of 10 and steps of 0.02 s, full tilt adds 0.2 a step, or 10 a second.
  body->AddForce(direction * (moveSpeed * Time::fixedDeltaTime()), ForceMode::VelocityChange);
}

void JoystickDemoSettings::Describe(TypeInfo<JoystickDemoSettings>& type) {
  type.Required("joystick", &JoystickDemoSettings::joystick)
      .Required("directionText", &JoystickDemoSettings::directionText)
      .Required("axisIcon", &JoystickDemoSettings::axisIcon)
      .Required("axisIcons", &JoystickDemoSettings::axisIcons)
      .Hook("ChangeMode", &JoystickDemoSettings::ChangeMode)
      .Hook("ChangeAxes", &JoystickDemoSettings::ChangeAxes)
      .Hook("ChangeSnapX", &JoystickDemoSettings::ChangeSnapX)
      .Hook("ChangeSnapY", &JoystickDemoSettings::ChangeSnapY);
}

void JoystickDemoSettings::ChangeMode(int mode) {
  // Checked before the cast, with DragFollow taken as the last mode. A mode added after it would
  // be ignored until this bound moves.
  if (mode < 0 || mode > static_cast<int>(JoystickMode::DragFollow)) return;
  joystick->SetMode(static_cast<JoystickMode>(mode));
}

void JoystickDemoSettings::ChangeAxes(int axes) {
  if (axes < 0 || axes > static_cast<int>(JoystickAxes::Vertical)) return;
  joystick->SetAxisOptions(static_cast<JoystickAxes>(axes));
  // The same number picks the icon, so axisIcons needs an entry for each value let through above.
  axisIcon->sprite = At(axisIcons, axes);
}

void JoystickDemoSettings::ChangeSnapX(bool snap) { joystick->snapX = snap; }

void JoystickDemoSettings::ChangeSnapY(bool snap) { joystick->snapY = snap; }

void JoystickDemoSettings::Update() {
  directionText->SetText("Direction: " + ToString(joystick->Direction()));
}

}  // namespace hedgelight
