#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Image;
class ModeSwitchJoystick;
class OnScreenJoystick;
class Rigidbody;
class Sprite;
class Text;

/// Pushes a body over the ground with an on-screen joystick.
class JoystickDrivenBody : public Component {
 public:
  float moveSpeed = 0.0f;  ///< Units a second gained in a second, at full tilt.
  Ref<OnScreenJoystick> joystick;
  Ref<Rigidbody> body;

  static void Describe(TypeInfo<JoystickDrivenBody>& type);

  void FixedUpdate() override;
};

/// Lets on-screen controls change a joystick's options, and shows its direction.
class JoystickDemoSettings : public Component {
 public:
  Ref<ModeSwitchJoystick> joystick;
  Ref<Text> directionText;
  Ref<Image> axisIcon;
  std::vector<Asset<Sprite>> axisIcons;  ///< In the order of `JoystickAxes`.

  /// These two take the number of a `JoystickMode` or a `JoystickAxes`, and ignore any other.
  void ChangeMode(int mode);
  void ChangeAxes(int axes);
  void ChangeSnapX(bool snap);
  void ChangeSnapY(bool snap);

  static void Describe(TypeInfo<JoystickDemoSettings>& type);

  void Update() override;
};

}  // namespace hedgelight
