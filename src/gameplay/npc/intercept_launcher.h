#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// Every so often, sends an object flying to where the player is heading.
class InterceptLauncher : public Component {
 public:
  float countdown = 0.0f;  ///< Seconds to the next launch.
  float interval = 0.0f;
  Ref<Transform> prefab;    ///< Its copies become this object's siblings.
  float flightTime = 3.0f;  ///< Seconds.
  float leadFactor = 1.0f;  ///< At 1, it aims two seconds ahead of the player.
  float smoothing = 1.0f;   ///< The higher, the sooner `lead` follows a turn.
  LayerMask lineMask;       ///< What the player is not expected to run through.
  bool runWhilePaused = false;

  /// Flights may overlap. What has landed stays shown until somebody hides it.
  void Launch() { StartCoroutine(LaunchRoutine()); }
  void HideAll();

  static void Describe(TypeInfo<InterceptLauncher>& type);

  void Update() override;
  void OnDrawGizmos() override;

  std::vector<Ref<Transform>> pool;  ///< The copies made so far. A hidden one is free.
  Vector3 lead;                      ///< The player's velocity, smoothed.

 private:
  bool IsSuspended() const;
  void TrackPlayer();
  Vector3 AimPoint() const;
  Ref<Transform> TakeFromPool();
  Routine LaunchRoutine();
};

}  // namespace hedgelight
