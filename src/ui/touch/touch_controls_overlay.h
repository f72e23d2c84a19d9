#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class CanvasGroup;
class Image;
class OnScreenJoystick;
class Selectable;
class Toggle;

/// Steers the player from an on-screen joystick and keeps the touch buttons in step with the game.
/// It fades away, and takes no input, whenever play stops.
class TouchControlsOverlay : public Component {
 public:
  Ref<CanvasGroup> group;
  Ref<OnScreenJoystick> joystick;
  Ref<Selectable> interactButton;
  Ref<Toggle> panelToggle;
  Ref<GameObject> oneItemControls;
  Ref<GameObject> twoItemControls;
  Ref<Image> firstIconAlone;   ///< Among the controls for one item.
  Ref<Image> firstIconPaired;  ///< Among the controls for two, like the next.
  Ref<Image> secondIcon;

  static void Interact();

  static void Describe(TypeInfo<TouchControlsOverlay>& type);

  void Update() override;

 private:
  void Fade(bool shown);
  void Steer();
  void UpdateButtons();
  void UpdateItems();
};

}  // namespace hedgelight
