#pragma once

#include "engine/math/vector2.h"
#include "gameplay/abilities/charge_ability.h"

namespace hedgelight {

class Player;

/// Makes the player run, and faster than usual, for as long as the charge lasts.
class BoostAbility : public ChargeAbility {
 public:
  Ref<Player> player;
  Ref<GameObject> visual;  ///< Shown while boosting, and turned to the direction of travel.

  static void Describe(TypeInfo<BoostAbility>& type);

  void Start() override;
  void Update() override;

  Vector2 savedSpeeds;  ///< The player's own walking and running speeds.

 private:
  void Activate() override;
  void OnDepleted() override;
  void ScaleSpeeds(float factor);
};

}  // namespace hedgelight
