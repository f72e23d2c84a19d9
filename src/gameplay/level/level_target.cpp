/*
 * Offers a target's delayed destruction and its spawning as hooks by name, and makes copies at the
 * target's own position and rotation.
 */
#include "gameplay/level/level_target.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void LevelTarget::Describe(TypeInfo<LevelTarget>& type) {
  type.Hook("DestroyAfter", &LevelTarget::DestroyAfter).Hook("SpawnHere", &LevelTarget::SpawnHere);
}

Ref<GameObject> LevelTarget::SpawnHere(GameObject& original) {
  return Instantiate(original, transform().position(), transform().rotation());
}

}  // namespace hedgelight
