#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Fires one of two events, by whether the player has chosen a skin.
class ChosenItemEventSwitch : public Component {
 public:
  Event<> whenNone;
  Event<> whenChosen;
  bool fireOnStart = false;

  void Fire() { (NoSkinChosen() ? whenNone : whenChosen).Invoke(); }
  static bool NoSkinChosen();

  static void Describe(TypeInfo<ChosenItemEventSwitch>& type);
  void Start() override;
};

}  // namespace hedgelight
