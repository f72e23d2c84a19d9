#include "gameplay/npc/patrol_npc.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/player/player.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

/// Closer than this, a character steps away from another, by at most as much again.
constexpr float kCrowdDistance = 1.0f;
/// Further apart than this, a character forgets which way it was going round another.
constexpr float kApartDistance = kCrowdDistance + 0.5f;
/// A way round that takes a character less than this share of its step round the other is blocked.
constexpr float kShortestRound = 0.25f;
constexpr float kTiny = 0.001f;  ///< Units: what rounding may leave.
/// Nearer than this to the mesh's nearest point, a spot is on the mesh.
constexpr float kOnMeshDistance = 0.05f;
/// Seconds. A pursuit ends as near its goal after a longer frame as after one of these, so that a
/// low or uneven frame rate never leaves the chaser standing out of reach of its quarry.
constexpr float kLongestArrivalFrame = 1.0f / 60.0f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

/// Along the ground, and zero for one that stands.
Vector3 Heading(const CharacterMotor& walker) {
  if (walker.speed <= 0.0f) return Vector3::zero;
  return Flat({walker.input.x, 0.0f, walker.input.y}).normalized();
}

bool WalksInto(const CharacterMotor& walker, Vector3 point) {
  return Vector3::Dot(Heading(walker), point - walker.transform().position()) > 0.0f;
}

/// The mesh's nearest point to `point` is that point itself.
bool LiesOnMesh(Vector3 point, const std::optional<Vector3>& nearest) {
  return nearest && Flat(*nearest - point).magnitude() < kOnMeshDistance;
}

Vector3 RightOf(Vector3 heading) { return {heading.z, 0.0f, -heading.x}; }

/// A quarter turn of `gap`, the way round that `sense` gives: 1 anticlockwise seen from above.
Vector3 Round(Vector3 gap, float sense) { return Vector3{-gap.z, 0.0f, gap.x} * sense; }

bool HasRoomBeside(Vector3 crowder, Vector3 aside) {
  const Vector3 beside = crowder + aside * kCrowdDistance;
  return LiesOnMesh(beside, CharacterMotor::SampleOnNavMesh(beside)) &&
         !Physics::Linecast(crowder, beside);
}

// The way round that passes on the side that it is on already, or on its right when the other is
// dead ahead. Two that meet head-on each keep to their right, and where one has no room there the
// other goes round it; one that only stands in the way, or walks on ahead, is passed on whichever
// side has room.
float SenseToPass(const CharacterMotor& walker, const CharacterMotor& crowder, Vector3 gap) {
  const Vector3 there = crowder.transform().position();
  const Vector3 right = RightOf(Heading(walker));
  Vector3 aside = Vector3::Dot(right, gap) < 0.0f ? -right : right;
  if (!WalksInto(crowder, walker.transform().position()) && !HasRoomBeside(there, aside) &&
      HasRoomBeside(there, -aside)) {
    aside = -aside;
  }
  return Vector3::Dot(Round(gap, 1.0f), aside) >= 0.0f ? 1.0f : -1.0f;
}

// How far along `direction` the gap to `crowder` grows to the crowding distance.
float StepToClear(Vector3 gap, Vector3 direction) {
  const float along = Vector3::Dot(gap, direction);
  return -along + Mathf::Sqrt(along * along - gap.sqrMagnitude() + kCrowdDistance * kCrowdDistance);
}

/// Where a character may step to from `here` to stand clear of another: a spot no more than `slack`
/// further back along `ahead`, its heading, than `from`. A zero heading lets it step back.
struct Clearing {
  Vector3 here;
  Vector3 crowder;
  Vector3 from;
  Vector3 ahead;
  float slack = kOnMeshDistance;
};

// Where the mesh ends short of `wanted`, as it does along a hedge, the nearest point of the mesh
// may be taken instead, as long as that leaves at least as much room as there is now.
std::optional<Vector3> FreeSpotNear(const Clearing& clearing, Vector3 wanted, bool mayFallShort) {
  const auto& [here, crowder, from, heading, slack] = clearing;
  const std::optional<Vector3> onMesh = CharacterMotor::SampleOnNavMesh(wanted);
  if (!onMesh) return std::nullopt;
  const bool onTheMesh = LiesOnMesh(wanted, onMesh);
  if (!onTheMesh && !mayFallShort) return std::nullopt;
  const Vector3 spot = onTheMesh ? wanted : Vector3{onMesh->x, here.y, onMesh->z};
  const bool tighter = Flat(spot - crowder).magnitude() < Flat(here - crowder).magnitude() - kTiny;
  const bool back = Vector3::Dot(spot - from, heading) < -slack;
  if (tighter || back || Vector3::Distance(spot, here) > kCrowdDistance) return std::nullopt;
  if (Physics::Linecast(here, spot)) return std::nullopt;
  return spot;
}

}  // namespace

void PatrolNpc::Describe(TypeInfo<PatrolNpc>& type) {
  type.Base<Npc>()
      .Field("walkSpeed", &PatrolNpc::walkSpeed)
      .Field("runSpeed", &PatrolNpc::runSpeed)
      .Field("viewDistance", &PatrolNpc::viewDistance)
      .Field("viewAngle", &PatrolNpc::viewAngle)
      .Field("sightMask", &PatrolNpc::sightMask)
      .Field("waypoints", &PatrolNpc::waypoints)
      .Field("waypointIndex", &PatrolNpc::waypointIndex)
      .Field("gizmoColour", &PatrolNpc::gizmoColour)
      .Required("skin", &PatrolNpc::skin)
      .Hook("SetChasing", &PatrolNpc::SetChasing)
      .Hook("AlertNpcsNear", &PatrolNpc::AlertNpcsNear)
      .Hook("SummonNpcsNear", &PatrolNpc::SummonNpcsNear)
      .Hook("SetSkin", &PatrolNpc::SetSkin);
}

void PatrolNpc::OnEnable() {
  Npc::OnEnable();
  SetChasing(false);
  motor->skin = skin;
  bodyRenderer = motor->CurrentRenderer();
}

void PatrolNpc::Update() {
  if (!GameManager::IsGameplayActive()) return;
  UpdateBusy();
  if (IsBusy()) return Freeze();
  Thaw();
  destination = targetPoint;
  if (state == NpcState::Held) return;

  if (CanSeePlayer()) ChaseOnSight();
  ChooseDestination();
  Steer();
}

// After every character has taken its step, so that none is left standing in another.
void PatrolNpc::LateUpdate() {
  if (GameManager::IsGameplayActive() && !IsBusy() && state != NpcState::Held) SeparateFromOthers();
}

void PatrolNpc::Freeze() {
  if (!CharacterSkin::IsShown(skin->frozenPose)) skin->HidePoses();
  skin->ShowPose(skin->frozenPose);
  motor->speed = 0.0f;
  alerted = false;
}

void PatrolNpc::Thaw() {
  if (!CharacterSkin::IsShown(skin->frozenPose)) return;
  skin->HidePoses();
  skin->ShowPose(skin->walk);
}

bool PatrolNpc::CanSeePlayer() {
  const Player& player = *Player::Instance;
  if (player.hidden) return false;

  // The cast costs most, so it comes last.
  const Vector3 eye = transform().position();
  const Vector3 quarry = player.transform().position();
  if ((quarry - eye).sqrMagnitude() >= viewDistance * viewDistance) return false;
  const Vector3 heading{motor->input.x, 0.0f, motor->input.y};
  if (Vector3::Angle(heading, (quarry - eye).normalized()) >= viewAngle) return false;
  if (Physics::Linecast(eye, quarry, sightMask)) return false;

  const std::optional<Vector3> seenAt = CharacterMotor::SampleOnNavMesh(quarry);
  if (!seenAt) return false;
  Log::Info("{} sees the player", name());
  targetPoint = *seenAt;
  return true;
}

void PatrolNpc::SetChasing(bool chase) {
  skin->HidePoses();
  if (chase) {
    state = NpcState::Chase;
  } else if (state != NpcState::Investigate) {
    state = NpcState::Patrol;
  }
  SetAlerted(chase);
  skin->ShowPose(chase ? skin->run : skin->walk);
}

void PatrolNpc::ChaseOnSight() {
  if (!alerted) return SetChasing(true);
  // A neighbour's alarm makes it run, but gives it nothing to run after.
  if (state == NpcState::Chase) return;
  state = NpcState::Chase;
  skin->HidePoses();
  skin->ShowPose(skin->run);
}

void PatrolNpc::ChooseDestination() {
  if (state == NpcState::Patrol && waypoints) {
    FollowWaypoints();
  } else if (state == NpcState::Investigate || state == NpcState::Chase) {
    Pursue();
  }
}

void PatrolNpc::FollowWaypoints() {
  waypointIndex = Mathf::TruncateToInt(Mathf::Repeat(static_cast<float>(waypointIndex),
                                                     static_cast<float>(waypoints->childCount())));
  const Transform* waypoint = &waypoints->GetChild(waypointIndex);
  if (transform().parent() == waypoint) {
    Log::Error("{} has its own home among its waypoints", name());
    waypoint = waypoints.get();
  }

  const std::optional<Vector3> point = CharacterMotor::SampleOnNavMesh(waypoint->position());
  if (!point) Log::Error("{}: waypoint {} lies off the mesh", name(), waypointIndex);
  destination = point.value_or(destination);
  if (DistanceToDestination() < Time::deltaTime() * motor->speed || DestinationTaken())
    ++waypointIndex;
}

// A waypoint, or a point it was sent to, that another character stands on is reached a step short
// of it, since the crowd push keeps everyone else that far away for as long as it stands there.
bool PatrolNpc::DestinationTaken() const {
  if (DistanceToDestination() >= kCrowdDistance + kOnMeshDistance) return false;
  return std::ranges::any_of(Registry, [&](const Ref<Npc>& other) {
    return other != this &&
           Vector3::Distance(other->motor->transform().position(), destination) < kCrowdDistance;
  });
}

void PatrolNpc::Pursue() {
  const bool inSight = CanSeePlayer();
  if (inSight) destination = targetPoint;
  // A quarry in sight is reached where it stands, not where the mesh comes nearest to it, which
  // may be half a unit off for one pressed into a corner of hedges.
  const Vector3 goal = inSight ? Player::Instance->transform().position() : destination;
  // Squared on purpose: a fast chaser pulls up short.
  const float frame = Mathf::Min(Time::deltaTime(), kLongestArrivalFrame);
  const bool arrived =
      Vector3::Distance(motor->transform().position(), goal) < frame * runSpeed * runSpeed ||
      (!inSight && DestinationTaken());
  if (!arrived) return;
  SetChasing(false);
  if (state == NpcState::Investigate) state = NpcState::Patrol;
}

// As far from the other as it stood before its step, up to the crowding distance.
float PatrolNpc::KeptDistance(Vector3 crowder) const {
  return Mathf::Min(Flat(motor->lastPosition - crowder).magnitude(), kCrowdDistance);
}

float PatrolNpc::DistanceToDestination() const {
  return Vector3::Distance(motor->transform().position(), destination);
}

void PatrolNpc::Steer() {
  motor->speed = alerted ? runSpeed : walkSpeed;
  if (standStill) {
    HoldPosition();
  } else {
    ResumePose();
  }
  if (destination != Vector3::zero) motor->SetDestination(destination);
  motor->FlipToTravel(*bodyRenderer);
}

void PatrolNpc::HoldPosition() {
  motor->speed = 0.0f;
  destination = transform().position();
  if (!skin->idle || CharacterSkin::IsShown(skin->idle)) return;
  skin->HidePoses();
  skin->idle->gameObject().SetActive(true);
}

// Standing still shows the idle pose without making it current, so that the pose it stood in for,
// such as the run that a startle held back, comes back as soon as it moves off.
void PatrolNpc::ResumePose() {
  if (!CharacterSkin::IsShown(skin->idle) || skin->currentPose == skin->idle) return;
  skin->HidePoses();
  skin->ShowPose(skin->currentPose);
}

void PatrolNpc::SeparateFromOthers() {
  const Vector3 here = motor->transform().position();
  if (goingRound_ &&
      Flat(goingRound_->motor->transform().position() - here).magnitude() > kApartDistance) {
    goingRound_ = {};
  }
  for (const Ref<Npc>& other : Registry) {
    if (other == this) continue;
    const CharacterMotor& crowder = *other->motor;
    const Vector3 now = motor->transform().position();
    const Vector3 there = crowder.transform().position();
    if ((now - there).sqrMagnitude() >= kCrowdDistance * kCrowdDistance) continue;
    // One that only stands in the other's way leaves it to the other to step round.
    if (WalksInto(crowder, now) && !WalksInto(*motor, there)) continue;
    StepAwayFrom(other);
  }
}

// One that walks into another is moved no further than it walks, so that it is never seen to jump,
// and never back the way it came, or two that meet head-on in a passage would push each other back
// for good: it goes round, unless the other stands where it is going, and then it waits behind it.
// Where there is no room, it stays, and the two share the spot until one walks on.
void PatrolNpc::StepAwayFrom(const Ref<Npc>& crowder) {
  const Vector3 here = motor->transform().position();
  const Vector3 there = crowder->motor->transform().position();
  const bool onOneSpot = Flat(here - there) == Vector3::zero;
  if (!onOneSpot && !WalksInto(*motor, there)) return StepClear(there);
  // One that comes the other way only passes through its goal.
  const bool goalTaken =
      destination != Vector3::zero &&
      Flat(destination - there).sqrMagnitude() < kCrowdDistance * kCrowdDistance &&
      !WalksInto(*crowder->motor, here);
  if (!onOneSpot && goalTaken) return WaitBehind(there);
  GoRound(crowder);
}

// Just far enough to stand clear, so that one pressing on and one giving way never ratchet each
// other along.
void PatrolNpc::StepClear(Vector3 crowder) {
  Transform& body = motor->transform();
  const Vector3 here = body.position();
  const Vector3 gap = Flat(here - crowder);
  const Vector3 away = gap.normalized();
  const Vector3 wanted = here + away * Mathf::Min(StepToClear(gap, away), kCrowdDistance);
  if (const auto spot = FreeSpotNear({here, crowder, here, Heading(*motor)}, wanted, true))
    body.SetPosition(*spot);
}

// Back out of the other by as much as it pressed in, and no more, so that one that walks into it
// never marches it back: what is left of its step takes it round the other towards its goal, and
// it comes to rest on the side nearest to it.
void PatrolNpc::WaitBehind(Vector3 crowder) {
  Transform& body = motor->transform();
  const Vector3 here = body.position();
  const Vector3 out = Flat(here - crowder).normalized() * KeptDistance(crowder);
  const Vector3 wanted{crowder.x + out.x, here.y, crowder.z + out.z};
  if (const auto spot = FreeSpotNear({here, crowder, here, Vector3::zero}, wanted, true))
    body.SetPosition(*spot);
}

// From where it stood before its step, as far round the other as that step would have taken it,
// and no nearer to the other than it stood. Where the mesh ends short on its way round, it goes as
// far as the mesh allows. Once that gets it no further round, it takes the other way, only where
// that clears the other, and then keeps to it, or it would dodge from side to side by a hedge.
void PatrolNpc::GoRound(const Ref<Npc>& crowder) {
  Transform& body = motor->transform();
  const Vector3 here = body.position();
  const Vector3 there = crowder->motor->transform().position();
  const Vector3 heading = Heading(*motor);
  Vector3 gap = Flat(motor->lastPosition - there).normalized();
  if (gap == Vector3::zero) gap = heading == Vector3::zero ? Vector3::right : RightOf(heading);
  if (goingRound_ != crowder) {
    goingRound_ = crowder;
    roundSense_ = SenseToPass(*motor, *crowder->motor, gap);
  }

  const float pace = Mathf::Min(Vector3::Distance(motor->lastPosition, here), kCrowdDistance);
  const Clearing clearing{here, there, motor->lastPosition, heading, kTiny};
  for (const float sense : {roundSense_, -roundSense_}) {
    const Vector3 round = (gap + Round(gap, sense) * pace).normalized() * KeptDistance(there);
    const Vector3 wanted{there.x + round.x, here.y, there.z + round.z};
    const bool keptTo = sense == roundSense_;
    const std::optional<Vector3> spot = FreeSpotNear(clearing, wanted, keptTo);
    const auto further = [&] {
      return Vector3::Dot(*spot - motor->lastPosition, Round(gap, sense)) > kShortestRound * pace;
    };
    if (spot && further()) {
      body.SetPosition(*spot);
      roundSense_ = sense;
      return;
    }
  }
}

template <class Call>
void PatrolNpc::CallNpcsNear(float radius, Call&& call) {
  const Vector3 here = transform().position();
  ForEach([&](Npc& npc) {
    if (npc.IsBusy() || (npc.transform().position() - here).sqrMagnitude() > radius * radius)
      return;
    npc.targetPoint = here;
    call(npc);
  });
}

void PatrolNpc::AlertNpcsNear(float radius) {
  CallNpcsNear(radius, [](Npc& npc) {
    npc.SetAlerted(true);
    npc.onSummoned.Invoke();
  });
}

void PatrolNpc::SummonNpcsNear(float radius) {
  CallNpcsNear(radius, [](Npc& npc) {
    npc.onSummoned.Invoke();
    npc.state = NpcState::Investigate;
  });
}

void PatrolNpc::ResetStatics() {
  Npc::ResetStatics();
  flicker_ = RandomStream();
}

void PatrolNpc::OnDrawGizmos() {
  // It flickers, so that two patrols with one destination can be told apart.
  Gizmos::color = gizmoColour;
  Gizmos::DrawWireSphere(destination, flicker_.Range(0.9f, 1.1f));
}

}  // namespace hedgelight
