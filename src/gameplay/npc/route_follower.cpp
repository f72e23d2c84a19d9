/*
 * Drives a motor from waypoint to waypoint, with the target's distance deciding when it walks.
 * Begin has to come first: it hooks up the end of the route and advances to the first waypoint.
 * From then on `state` steers the work, since a frame acts on Moving, Waiting or Paused and leaves
 * the other states alone. Arriving stops the motor, advances the route and lets the mode of the
 * waypoint just reached choose the next state.
 */
#include "gameplay/npc/route_follower.h"

#include "core/game_manager.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/waypoint_route.h"

namespace hedgelight {
namespace {

constexpr float kArrivalDistance = 0.1f;
// Pausing takes twice the leash but resuming takes one, so the follower does not flicker at the
// edge: with a leash of 3 it halts beyond 6 and sets off again at 3.
constexpr float kLeashStretch = 2.0f;

}  // namespace

void RouteFollower::Describe(TypeInfo<RouteFollower>& type) {
  type.Field("motor", &RouteFollower::motor)
      .Field("target", &RouteFollower::target)
      .Field("autoStart", &RouteFollower::autoStart)
      .Field("overrideSpeed", &RouteFollower::overrideSpeed)
      .Field("speed", &RouteFollower::speed)
      .Field("route", &RouteFollower::route)
      .Field("state", &RouteFollower::state)
      .Hook("Begin", &RouteFollower::Begin)
      .Hook("Depart", &RouteFollower::Depart)
      .Hook("Resume", &RouteFollower::Resume)
      .Hook("TryResume", &RouteFollower::TryResume)
      .Hook("Pause", &RouteFollower::Pause)
      .Hook("Stop", &RouteFollower::Stop)
      .Hook("ArriveNow", &RouteFollower::ArriveNow)
      .Hook("GoTo", &RouteFollower::GoTo)
      .Hook("ApplySpeed", &RouteFollower::ApplySpeed);
}

void RouteFollower::Start() {
  if (autoStart) Begin();
}

void RouteFollower::Begin() {
  if (!motor || !target || !route) return;
  route->finished.AddListener(this, [this] { OnRouteFinished(); });
  if (route->Advance()) Depart();
}

void RouteFollower::Update() {
  if (state == FollowerState::Moving) {
    Travel();
  } else if (state == FollowerState::Waiting) {
    AwaitTarget();
  } else if (state == FollowerState::Paused) {
    TryResume();
  }
}

// The warning comes once and not every frame, because going idle keeps Update from asking again.
RouteWaypoint* RouteFollower::WaypointOrGiveUp() {
  if (route->HasEntry()) return &route->Current();
  Log::Warning("{} has no waypoint to head for", name());
  state = FollowerState::Idle;
  return nullptr;
}

void RouteFollower::Travel() {
  const RouteWaypoint* waypoint = WaypointOrGiveUp();
  if (!waypoint) return;
  const float leash = waypoint->leashDistance;
  if (leash > 0.0f && !IsTargetWithin(kLeashStretch * leash)) return Pause();

  // A busy game takes the motor's speed away, and nobody else would give it back.
  if (motor->speed == 0.0f && GameManager::IsGameplayActive()) ApplySpeed();
  GoTo(waypoint->Position());
  // Without a current point the distance is 0, which counts as arrived; Stop makes the same check
  // and then skips the teleport.
  if (IsNearWaypoint(kArrivalDistance)) ArriveNow();
}

void RouteFollower::AwaitTarget() {
  const RouteWaypoint* waypoint = WaypointOrGiveUp();
  if (waypoint && IsTargetWithin(waypoint->waitDistance)) Depart();
}

void RouteFollower::TryResume() {
  const RouteWaypoint* waypoint = WaypointOrGiveUp();
  if (waypoint && waypoint->leashDistance > 0.0f && IsTargetWithin(waypoint->leashDistance)) {
    Resume();
  }
}

void RouteFollower::ArriveNow() {
  // Taken before Advance, so the mode read below is that of the waypoint reached. Stop leaves the
  // state at Idle, and there it stays if Advance returns false.
  RouteWaypoint& waypoint = route->Current();
  Stop(true);
  waypoint.onArrive.Invoke();
  switch (waypoint.mode) {
    case WaypointMode::Continue:
      if (route->Advance()) Depart();
      break;
    case WaypointMode::WaitForTarget:
      // The route moves on before the wait begins, so AwaitTarget goes by the `waitDistance` of
      // the waypoint ahead.
      if (route->Advance()) state = FollowerState::Waiting;
      break;
    case WaypointMode::Stop:
      if (route->Advance()) state = FollowerState::Idle;
      break;
    default:
      break;
  }
}

void RouteFollower::Depart() {
  route->Current().onDepart.Invoke();
  Resume();
}

void RouteFollower::Resume() {
  ApplySpeed();
  state = FollowerState::Moving;
}

void RouteFollower::Pause() {
  state = FollowerState::Paused;
  motor->speed = 0.0f;
}

void RouteFollower::Stop(bool snap) {
  state = FollowerState::Idle;
  motor->speed = 0.0f;
  if (snap && route->HasCurrent()) motor->Teleport(*route->CurrentPoint());
}

void RouteFollower::GoTo(Vector3 point) {
  // When no mesh point is found, the motor keeps the destination it had.
  if (const auto onMesh = CharacterMotor::SampleOnNavMesh(point)) motor->SetDestination(*onMesh);
}

void RouteFollower::ApplySpeed() {
  if (overrideSpeed) motor->speed = speed;
}

float RouteFollower::DistanceToTarget() const {
  return Vector3::Distance(motor->transform().position(), target->position());
}

float RouteFollower::DistanceToWaypoint() const {
  if (!route->HasCurrent()) return 0.0f;
  return Vector3::Distance(motor->transform().position(), route->CurrentPosition());
}

void RouteFollower::OnRouteFinished() {
  Log::Info("{} has finished its route", name());
  SetEnabled(false);
  gameObject().SetActive(false);
}

}  // namespace hedgelight
