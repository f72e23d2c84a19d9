/*
 * Moves a character one step a frame from its input and speed, and plans paths that set that
 * input. A step passes through the ground, which may bend or carry it, then through the obstacle
 * check, and only then changes the position; velocity, facing and the physics body follow from it.
 * After each frame the standing point is stored in the ground's own frame, and the next step
 * compares against it to ride moving ground. SetDestination leaves a direction in the input for a
 * later step to use.
 */
#include "gameplay/characters/character_motor.h"

#include "core/game_manager.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/ground_surface.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

constexpr float kSampleRadius = 5.0f;
constexpr float kObstacleRange = 0.5f;
constexpr float kTurnSpeed = 720.0f;  // Degrees a second.
constexpr float kSinkSpeed = 4.0f;    // Units a second.
// Compared with a squared length, so it stands for a carry of 0.001 units.
constexpr float kSmallestCarrySquared = 1e-6f;
constexpr float kOffMeshDistance = 0.01f;
constexpr float kNoPathDistance = 999999.0f;

}  // namespace

void CharacterMotor::Describe(TypeInfo<CharacterMotor>& type) {
  type.Field("body", &CharacterMotor::body)
      .Field("skin", &CharacterMotor::skin)
      .Field("speed", &CharacterMotor::speed)
      .Field("input", &CharacterMotor::input)
      .Field("driver", &CharacterMotor::driver)
      .Field("facing", &CharacterMotor::facing)
      .Field("started", &CharacterMotor::started)
      .Field("ignoreObstacles", &CharacterMotor::ignoreObstacles)
      .Field("movesWhilePaused", &CharacterMotor::movesWhilePaused)
      .Field("ignoreGround", &CharacterMotor::ignoreGround)
      .Hook("Teleport", &CharacterMotor::Teleport)
      .Hook("ResetSkinHeight", &CharacterMotor::ResetSkinHeight);
}

void CharacterMotor::Start() {
  started.Invoke();
  path = {};
  skinBaseHeight = skin ? skin->transform().localPosition().y : 0.0f;
}

void CharacterMotor::Update() {
  if (!GameManager::Instance->paused || movesWhilePaused) TakeStep(Time::deltaTime());
  // Done even when the step is skipped. Otherwise the first step after a pause would make up for
  // all the ground's movement in one jump.
  RememberPlatformPoint();
}

void CharacterMotor::TakeStep(float deltaTime) {
  // Makes diagonals no faster than straight lines: an input of (1, 1) becomes about (0.71, 0.71).
  input = input.normalized();
  lastPosition = transform().position();
  // This overwrites the speed itself, so the character stays still afterwards until something sets
  // it again.
  if (GameManager::Instance->busy && !movesWhilePaused) speed = 0.0f;

  Vector2 move = MoveOverGround(input * speed, deltaTime);
  if (!ignoreObstacles) move = StopAtObstacles(move);
  transform().SetLocalPosition(transform().localPosition() + ToVector3(move));

  // Measured from the positions, so it includes the carry and any blocked axis. A frame of zero
  // length would otherwise divide by zero.
  velocity = deltaTime > 0.0f ? (transform().position() - lastPosition) / deltaTime : Vector3::zero;
  TurnFacing(deltaTime);
  StopBody();
}

Vector2 CharacterMotor::MoveOverGround(Vector2 step, float deltaTime) {
  // On new ground the standing point is taken again at once. The old one belongs to another frame
  // of reference and would give a false carry.
  if (skin && platform != skin->ground) {
    platform = skin->ground;
    RememberPlatformPoint();
  }
  if (!skin || !platform || ignoreGround) return step * deltaTime;

  Transform& look = skin->transform();
  // Sinks or rises smoothly to the ground's depth. With a base height of 0.2 and a depth of -0.5
  // the skin settles at -0.3, an eighth of a second away at 4 units a second.
  const Vector3 restingPlace{0.0f, skinBaseHeight + platform->depth, 0.0f};
  look.SetLocalPosition(
      Vector3::MoveTowards(look.localPosition(), restingPlace, kSinkSpeed * deltaTime));

  // The carry also leaks into the speed, which gives a ride its slight sway.
  const Vector3 carry = Carry();
  // The first carry is a distance already covered by the ground and is added whole, while the bent
  // step is a speed and needs the frame's time.
  return Vector2{carry.x, carry.z} + (platform->Bend(step) + ToVector2(carry)) * deltaTime;
}

Vector3 CharacterMotor::Carry() const {
  if (!platform->moving) return Vector3::zero;
  // The gap between where the remembered point is now and where the character still stands. If the
  // ground has slid 0.1 units along x since then, the carry is 0.1 along x.
  const Vector3 carry =
      platform->transform().TransformPoint(platformPoint) - transform().position();
  return carry.sqrMagnitude() < kSmallestCarrySquared ? Vector3::zero : carry;
}

Vector2 CharacterMotor::StopAtObstacles(Vector2 move) const {
  // Each axis on its own, so that a character slides along a wall.
  const auto along = [this](Vector3 axis, float distance) {
    // An axis without movement casts no ray. The ray's length is fixed at half a unit and does not
    // grow with the step.
    const bool blocked =
        distance != 0.0f &&
        Physics::Raycast(transform().position(), axis * Mathf::Sign(distance), kObstacleRange);
    return blocked ? 0.0f : distance;
  };
  return {along(transform().right(), move.x), along(transform().up(), move.y)};
}

void CharacterMotor::TurnFacing(float deltaTime) {
  if (!facing) return;
  // The minus sign turns an angle about the vertical into one about the local z axis. Input (1, 0)
  // lies at 90 degrees from forward, so the facing turns to -90, which points its up axis to the
  // right.
  const float wanted =
      -Vector3::SignedAngle(Vector3::forward, {input.x, 0.0f, input.y}, Vector3::up);
  Transform& turned = facing->transform();
  const float angle =
      Mathf::MoveTowardsAngle(turned.localEulerAngles().z, wanted, kTurnSpeed * deltaTime);
  turned.SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void CharacterMotor::StopBody() {
  // The step moves the transform directly, so any velocity picked up from contacts would make the
  // body drift on top of it.
  if (body) body->velocity = body->angularVelocity = Vector3::zero;
}

void CharacterMotor::RememberPlatformPoint() {
  if (!skin || !skin->ground) return;
  platformPoint = skin->ground->transform().InverseTransformPoint(transform().position());
}

void CharacterMotor::SetDestination(Vector3 destination) {
  if (!GameManager::IsGameplayActive() || speed <= 0.0f || !driver) return;
  // Two sources must not write the input at once. The driver stays off even when no way is found.
  driver->SetEnabled(false);
  if (!PlanFromMesh(destination)) {
    Log::Error("{} has no way to {} and stays where it is", name(), destination);
    input = Vector2::zero;
    return;
  }
  // Corner 0 is the start of the path, so corner 1 is the next one to head for. A successful plan
  // guarantees at least two.
  const Vector3 heading = (path.corners[1] - transform().position()).normalized();
  input = {heading.x, heading.z};
}

bool CharacterMotor::PlanFromMesh(Vector3 destination) {
  CalculatePath(destination, path);

  const Vector3 before = transform().position();
  const std::optional<Vector3> onMesh = SampleOnNavMesh(before);
  if (!onMesh) return false;
  transform().SetPosition(*onMesh);

  // A second plan is made only when the first gave no usable path and the move onto the mesh was
  // more than a hair's breadth, since otherwise it would start from the same place.
  if (path.corners.size() < 2 && Vector3::Distance(before, *onMesh) > kOffMeshDistance) {
    Log::Error("{} had strayed from the mesh and plans again", name());
    CalculatePath(destination, path);
  }
  return path.corners.size() >= 2;
}

bool CharacterMotor::CalculatePath(Vector3 destination, NavMeshPath& result) {
  // Read first: `result` may be the current path itself.
  const bool hadPath = !path.corners.empty();
  const Vector3 previousEnd = hadPath ? path.corners.back() : Vector3::zero;

  const std::optional<Vector3> goal = SampleOnNavMesh(destination);
  if (goal) {
    NavMesh::CalculatePath(transform().position(), *goal, result);
  } else {
    result.ClearCorners();
  }

  const bool found = result.status != NavMeshPathStatus::Invalid;
  if (facing) facing->SetActive(found);
  if (found) return true;
  Log::Error("{}: the path is invalid", name());
  // The answer stays false even if this finds a way, as it leads to the old end. PlanFromMesh
  // counts corners instead of using the answer, so the character can keep walking there.
  if (goal && hadPath) NavMesh::CalculatePath(transform().position(), previousEnd, result);
  return false;
}

bool CharacterMotor::CanReach(Vector3 destination) {
  // A separate path keeps the current one intact. A partial path counts as out of reach.
  NavMeshPath trial;
  const bool complete =
      CalculatePath(destination, trial) && trial.status == NavMeshPathStatus::Complete;
  if (!complete) Log::Error("{} can't reach {}", name(), destination);
  return complete;
}

float CharacterMotor::RemainingDistance() const {
  if (path.corners.empty()) return kNoPathDistance;
  return Vector3::Distance(transform().position(), path.corners.back());
}

std::optional<Vector3> CharacterMotor::SampleOnNavMesh(Vector3 position) {
  return NavMesh::SamplePosition(position, kSampleRadius);
}

void CharacterMotor::Teleport(const Transform& target) {
  // Forgetting the platform makes the next step take a new standing point, so the character is not
  // carried back towards the place it left.
  platform = {};
  transform().SetPosition(target.position());
  StopBody();
}

void CharacterMotor::ResetSkinHeight() {
  skin->transform().SetLocalPosition({0.0f, skinBaseHeight, 0.0f});
}

Ref<SpriteRenderer> CharacterMotor::CurrentRenderer() const { return skin->currentPose->renderer; }

void CharacterMotor::FlipToTravel(SpriteRenderer& renderer) const {
  // Travel straight up or down leaves the sprite on its last side.
  if (input.x != 0.0f) renderer.flipX = input.x < 0.0f;
}

void CharacterMotor::OnDrawGizmos() {
  Gizmos::color = Color::green;
  for (std::size_t i = 0; i < path.corners.size(); ++i) {
    if (i > 0) Gizmos::DrawLine(path.corners[i - 1], path.corners[i]);
    Gizmos::DrawWireSphere(path.corners[i], 1.0f);
  }
}

}  // namespace hedgelight
