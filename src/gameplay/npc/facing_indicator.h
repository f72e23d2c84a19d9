#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class Npc;

/// Keeps a character still while the player faces its side of the screen, left or right.
class FacingIndicator : public Component {
 public:
  Ref<Npc> npc;               ///< Optional.
  Ref<GameObject> indicator;  ///< Optional. Shown while the player faces away.
  bool near = false;          ///< The player is within ten units.
  Event<> onNear;             ///< Once for each approach.

  static void Describe(TypeInfo<FacingIndicator>& type);

  void Update() override;

 private:
  bool IsWatched() const;
  void NoticeApproach();
};

}  // namespace hedgelight
