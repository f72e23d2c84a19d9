#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace hedgelight {

class PatrolNpc;

/// Picks whose children a patrol walks: the override's, or else the player's if there is a way
/// there, or else those of this object's grandparent.
class PatrolCentreSelector : public Component {
 public:
  Ref<PatrolNpc> npc;
  Ref<Transform> centreOverride;  ///< Optional.
  bool hold = false;              ///< Keeps the patrol held, whoever else would steer it.

  /// Also ends a chase.
  void SetCentreOverride(Ref<Transform> centre);
  void SetHold(bool held);

  static void Describe(TypeInfo<PatrolCentreSelector>& type);

  void Update() override;

 private:
  Ref<Transform> ChooseCentre();
  bool CanReachPlayer();

  NavMeshPath wayToPlayer_;  ///< Kept only to spare each frame a search and an allocation.
};

}  // namespace hedgelight
