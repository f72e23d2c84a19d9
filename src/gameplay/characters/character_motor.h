#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class CharacterSkin;
class GroundSurface;
class Rigidbody;
class SpriteRenderer;

/// The body of every character. Whoever drives it writes `input` and `speed`, or hands it a
/// destination, and each frame it takes one step in its parent's x-y plane, which is the ground.
class CharacterMotor : public Component {
 public:
  Ref<Rigidbody> body;  ///< Optional. Only there for contacts and triggers.
  Ref<CharacterSkin> skin;
  float speed = 0.0f;      ///< Units a second.
  Vector2 input;           ///< The direction of travel; its length does not matter.
  Ref<Component> driver;   ///< Switched off by `SetDestination`, which does nothing without one.
  Ref<GameObject> facing;  ///< Optional. Its up axis turns to the direction of travel.
  Event<> started;
  bool ignoreObstacles = false;
  bool movesWhilePaused = false;  ///< And while the game is busy.
  bool ignoreGround = false;

  /// Plans afresh and steers for the next corner, so it is called every frame. Where there is no
  /// way, the character stays where it is.
  void SetDestination(Vector3 destination);
  /// When no path is found, `result` heads for the end of the current one instead.
  bool CalculatePath(Vector3 destination, NavMeshPath& result);
  bool CanReach(Vector3 destination);
  bool HasCompletePath() const { return path.status == NavMeshPathStatus::Complete; }
  /// As the crow flies, to the end of the path; very far without one.
  float RemainingDistance() const;

  /// The nearest point of the navigation mesh, if there is one within five units.
  static std::optional<Vector3> SampleOnNavMesh(Vector3 position);
  static bool IsOnNavMesh(Vector3 position) { return SampleOnNavMesh(position).has_value(); }

  void Teleport(const Transform& target);
  void ResetSkinHeight();
  Ref<SpriteRenderer> CurrentRenderer() const;
  /// Turns the sprite to the side that the character is heading for, if any.
  void FlipToTravel(SpriteRenderer& renderer) const;

  static void Describe(TypeInfo<CharacterMotor>& type);

  void Start() override;
  void Update() override;
  void OnDrawGizmos() override;

  NavMeshPath path;
  Vector3 lastPosition;  ///< In the world, before the last step.
  Vector3 velocity;      ///< In the world, over the last step.
  Ref<GroundSurface> platform;
  Vector3 platformPoint;  ///< Where the character stands, in the ground's own frame.
  float skinBaseHeight = 0.0f;

 private:
  void TakeStep(float deltaTime);
  Vector2 MoveOverGround(Vector2 step, float deltaTime);
  Vector3 Carry() const;
  Vector2 StopAtObstacles(Vector2 move) const;
  void TurnFacing(float deltaTime);
  void StopBody();
  void RememberPlatformPoint();
  /// False when the character could not be put on a path.
  bool PlanFromMesh(Vector3 destination);
};

}  // namespace hedgelight
