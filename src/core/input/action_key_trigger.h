#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Fires when the key of an action goes down, unless the "Suppress" button is held.
class ActionKeyTrigger : public Component {
 public:
  Event<> onPressed;
  std::string action;  ///< The name of a field of KeyBindingSet.
  bool onlyDuringGameplay = true;

  bool CanFire() const;
  /// Does nothing while disabled.
  void Fire();

  static void Describe(TypeInfo<ActionKeyTrigger>& type);

  void Update() override;
};

}  // namespace hedgelight
