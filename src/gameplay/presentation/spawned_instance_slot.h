#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Holds one spawned object, such as the accessory worn in one place.
class SpawnedInstanceSlot : public Component {
 public:
  Ref<GameObject> instance;

  void DestroyInstance();

  static void Describe(TypeInfo<SpawnedInstanceSlot>& type);
};

}  // namespace hedgelight
