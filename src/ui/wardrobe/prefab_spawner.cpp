/*
 * Copies one numbered entry of a list under a given parent, and returns nothing for a number out
 * of range or an empty entry.
 */
#include "ui/wardrobe/prefab_spawner.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void PrefabSpawner::Describe(TypeInfo<PrefabSpawner>& type) {
  type.Field("prefabs", &PrefabSpawner::prefabs);
}

Ref<GameObject> PrefabSpawner::Spawn(int index, Transform& parent) const {
  if (index < 0 || index >= std::ssize(prefabs) || !At(prefabs, index)) return nullptr;
  const Ref<GameObject> copy = Instantiate(*At(prefabs, index));
  // The parent is set first, since the two local values below are relative to it.
  copy->transform().SetParent(&parent);
  copy->transform().SetLocalPosition(Vector3::zero);
  copy->transform().SetLocalRotation(Quaternion::identity);
  copy->SetActive(true);
  return copy;
}

}  // namespace hedgelight
