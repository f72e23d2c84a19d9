#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/characters/character_skin.h"

namespace hedgelight {

/// Rewards the player for dozing off in a certain skin.
class IdleHoldAchievement : public Component {
 public:
  /// Only the first counts.
  std::vector<std::string> skinNames{CharacterSkin::kDefaultName, "Blossom", "Moss"};

  static void Describe(TypeInfo<IdleHoldAchievement>& type);

  void Update() override;
};

}  // namespace hedgelight
