/*
 * Empties the slot before its old object goes to `Destroy`, so the slot no longer refers to an
 * object being destroyed.
 */
#include "gameplay/presentation/spawned_instance_slot.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void SpawnedInstanceSlot::Describe(TypeInfo<SpawnedInstanceSlot>& type) {
  type.Field("instance", &SpawnedInstanceSlot::instance)
      .Hook("DestroyInstance", &SpawnedInstanceSlot::DestroyInstance);
}

void SpawnedInstanceSlot::DestroyInstance() { Destroy(std::exchange(instance, {})); }

}  // namespace hedgelight
