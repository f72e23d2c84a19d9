#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Knows the level's targets, for the HUD's counter and the player's pointer.
class CollectTargetGroup : public Component {
 public:
  static inline Ref<CollectTargetGroup> Instance;

  Ref<Transform> container;  ///< Optional. The targets are somewhere below it.
  bool hidePointer = false;

  int RemainingTargets() const;
  /// The group's own position once none remains, which is how the pointer finds the exit.
  Vector3 NearestTargetPosition(Vector3 from) const;

  static void Describe(TypeInfo<CollectTargetGroup>& type);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace hedgelight
