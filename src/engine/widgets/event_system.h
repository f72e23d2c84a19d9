#pragma once

#include "engine/scene/ref.h"

namespace hedgelight {

class GameObject;

/// The one selection that mouse, touch, keyboard and pad all drive. It runs in real time, so menus
/// work while the game is paused.
class EventSystem {
 public:
  EventSystem() = delete;

  /// Empty when nothing is selected.
  static Ref<GameObject> currentSelectedGameObject();
  /// Null clears the selection; a `FocusScope` then brings it back at the player's next key.
  static void SetSelectedGameObject(Ref<GameObject> object);
};

}  // namespace hedgelight
