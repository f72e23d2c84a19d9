#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// Makes copies of a numbered list of objects.
class PrefabSpawner : public Component {
 public:
  std::vector<Ref<GameObject>> prefabs;

  /// A shown copy that stands on `parent` and keeps its own scale in the world. Empty when there is
  /// no such prefab.
  Ref<GameObject> Spawn(int index, Transform& parent) const;

  static void Describe(TypeInfo<PrefabSpawner>& type);
};

}  // namespace hedgelight
