#pragma once

#include "gameplay/abilities/charge_ability.h"

namespace hedgelight {

class ParticleSystem;
class Player;

/// A short teleport along the player's facing that pulls in the pickups on its way. One press aims
/// it, and a second fires it.
class BlinkAbility : public ChargeAbility {
 public:
  /// The blink passes through obstacles that have this in their name, but never lands in one.
  static constexpr char kPassableMark[] = "Passable";

  Ref<Player> player;
  Ref<Transform> marker;          ///< Shows the landing point while aiming.
  Ref<ParticleSystem> particles;  ///< Played where the player vanishes.
  Ref<GameObject> arrival;        ///< Restarted as the player lands.
  LayerMask obstacleMask;

  void Use() override;
  /// The furthest free point, in eighths of the range; the player's own when there is none.
  Vector3 FindTarget();

  static void Describe(TypeInfo<BlinkAbility>& type);

  void Start() override;
  void Update() override;

  bool armed = false;
  Vector3 target;

 private:
  void Activate() override;
  bool CanLandAt(Vector3 point) const;
};

}  // namespace hedgelight
