#pragma once

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "gameplay/npc/npc.h"

namespace hedgelight {

class CharacterSkin;
class SpriteRenderer;

/// Walks its waypoints in a loop and runs after the player on sight.
class PatrolNpc : public Npc {
 public:
  float walkSpeed = 0.0f;  ///< Units a second.
  float runSpeed = 0.0f;
  float viewDistance = 5.0f;  ///< World units.
  float viewAngle = 45.0f;    ///< Half the view cone, in degrees.
  LayerMask sightMask;        ///< What it can't see through.
  Ref<Transform> waypoints;   ///< Its children are the patrol, in order. Optional.
  int waypointIndex = 0;
  Color gizmoColour = Color::white;
  Ref<CharacterSkin> skin;

  /// Also moves `targetPoint` to the player when the answer is yes.
  bool CanSeePlayer();
  void SetChasing(bool chase);
  /// Makes every free character within the radius run, this one included, wherever it is going.
  void AlertNpcsNear(float radius);
  /// Sends every free character within the radius here.
  void SummonNpcsNear(float radius);
  /// Steps away from every character closer than a unit, never off the mesh or through a hedge, and
  /// no further than it walks: round one that stands in its way, and behind one that stands where
  /// it is going.
  void SeparateFromOthers();
  void SetSkin(Ref<CharacterSkin> newSkin) { skin = newSkin; }

  static void Describe(TypeInfo<PatrolNpc>& type);
  static void ResetStatics();

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDrawGizmos() override;

  Vector3 destination;  ///< This frame's. Zero for nowhere.
  Ref<SpriteRenderer> bodyRenderer;

 private:
  void Freeze();
  void Thaw();
  /// Alerted already, it does not raise the alarm again.
  void ChaseOnSight();
  void ChooseDestination();
  void FollowWaypoints();
  void Pursue();
  void Steer();
  void HoldPosition();
  void ResumePose();
  float DistanceToDestination() const;
  float KeptDistance(Vector3 crowder) const;
  bool DestinationTaken() const;
  void StepAwayFrom(const Ref<Npc>& crowder);
  void StepClear(Vector3 crowder);
  void WaitBehind(Vector3 crowder);
  void GoRound(const Ref<Npc>& crowder);
  template <class Call>
  void CallNpcsNear(float radius, Call&& call);

  /// The one it is going round, and which way: 1 anticlockwise seen from above, -1 clockwise. It
  /// keeps to that way until the two are apart, so that its own turns never send it back and forth.
  Ref<Npc> goingRound_;
  float roundSense_ = 0.0f;

  static inline RandomStream flicker_{0};  ///< For the gizmo alone.
};

}  // namespace hedgelight
