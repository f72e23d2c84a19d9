#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace hedgelight {

class CharacterMotor;
class WaypointRoute;
struct RouteWaypoint;

enum class FollowerState {
  Idle,
  Moving,
  Waiting,  ///< At a waypoint, for the target to come near.
  Parked,   ///< Like `Idle`, but only ever set from outside.
  Paused,   ///< The target has fallen behind.
};
constexpr std::string_view EnumNames(FollowerState) { return "Idle Moving Waiting Parked Paused"; }

/// Walks a character along a route in the company of a target, and hides it at the end.
class RouteFollower : public Component {
 public:
  Ref<CharacterMotor> motor;
  Ref<Transform> target;  ///< Whom it waits for.
  bool autoStart = true;
  bool overrideSpeed = true;  ///< Hands `speed` to the motor on setting off.
  float speed = 5.0f;         ///< Units a second.
  Ref<WaypointRoute> route;
  FollowerState state = FollowerState::Idle;

  /// Does nothing without a motor, a target and a route.
  void Begin();
  /// `Resume`, announced by the current waypoint's `onDepart`.
  void Depart();
  void Resume();
  /// Resumes if the target is back within the leash.
  void TryResume();
  void Pause();
  /// With `snap`, also puts the character on the current waypoint.
  void Stop(bool snap);
  void ArriveNow();
  /// Steers for the nearest point of the navigation mesh, if there is one.
  void GoTo(Vector3 point);
  void ApplySpeed();

  FollowerState State() const { return state; }
  void SetState(FollowerState newState) { state = newState; }
  float DistanceToTarget() const;
  /// 0 without a waypoint to walk to.
  float DistanceToWaypoint() const;
  bool IsTargetWithin(float distance) const { return DistanceToTarget() <= distance; }
  bool IsNearWaypoint(float distance) const { return DistanceToWaypoint() <= distance; }

  static void Describe(TypeInfo<RouteFollower>& type);

  void Start() override;
  void Update() override;

 private:
  /// Null, after going idle, when the route has none.
  RouteWaypoint* WaypointOrGiveUp();
  void Travel();
  void AwaitTarget();
  void OnRouteFinished();
};

}  // namespace hedgelight
