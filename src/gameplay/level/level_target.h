#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// One of the things that a level asks the player to find. It counts while its object is active.
class LevelTarget : public Component {
 public:
  void DestroyAfter(float seconds) { Destroy(gameObject(), seconds); }
  /// A copy of `original`, placed and turned like this target.
  Ref<GameObject> SpawnHere(GameObject& original);

  static void Describe(TypeInfo<LevelTarget>& type);
};

}  // namespace hedgelight
