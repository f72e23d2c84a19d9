#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/ref.h"

namespace hedgelight {

class GameObject;

/// Ground that is dangerous, or shows that it is about to be.
struct Hazard {
  Vector3 centre;
  float radius;
};

/// Plays the running level as a person with a pad would. It reads the world to decide what to do,
/// but acts through input alone. Whatever it can't do throws `std::runtime_error` with the reason.
/// While it walks it reads any dialogue that comes up, so being caught only delays it.
class Pilot {
 public:
  explicit Pilot(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}

  /// Optional. Called after every frame, for what a level asks besides walking.
  std::function<void()> everyFrame;
  /// Optional. While it walks, it waits in front of these, and leaves one that it finds itself in.
  std::function<std::vector<Hazard>()> hazards;
  /// Optional. Turns the way along the mesh into the tilt of the stick, in place of the dodge.
  std::function<Vector2(Vector2 heading)> steer;

  void Step();
  void Tap(KeyCode key);
  /// Both leave the stick as it is.
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& done, std::string_view what, float seconds = 60.0f);

  /// Confirms its way through whatever holds the garden, until play goes on or the level is over.
  void ReadDialogue();
  void SetRunning(bool run);
  /// Presses the developer button in the pause menu's settings.
  void FreezeCharacters();

  /// Heads for a point that may move, along the navigation mesh, until `done`.
  void Pursue(const std::function<Vector3()>& goal, const std::function<bool()>& done,
              std::string_view what);
  void WalkTo(Vector3 point, float within = 0.3f);
  /// Walks up to a sign, a lever or the like, uses it and sits through what follows.
  void Use(GameObject& prop);
  /// Walks into a character and reads the greeting that follows.
  void GetCaughtBy(GameObject& character);

  /// Gathers sparks, lanterns and acorns, nearest first, until there is no way to any other.
  void CollectReachable();
  /// Also pulls each lever that it can get to. Throws if anything is left over.
  void CollectEverything();
  /// Pulls one lever that it can get to, if there is one left.
  bool PullALever();
  /// Walks through the open gate, up to the results.
  void Leave();

  /// The length of the walk there; nothing when there is no way, or a shut wicket bars it.
  std::optional<float> WalkingDistance(Vector3 point);
  /// Likewise from somewhere else, such as where a character stands.
  std::optional<float> WalkingDistance(Vector3 from, Vector3 point);
  /// Which way to set off for a point, along the mesh where there is a way.
  Vector2 HeadingFor(Vector3 goal);
  /// Where the walk under way leads.
  Vector3 goal() const { return goal_; }
  static Vector3 position();
  /// Whether the results or the lost screen show.
  static bool IsLevelOver();

 private:
  Ref<GameObject> NearestCollectable();

  float frameTime_;
  Vector3 goal_;
  NavMeshPath route_;
  NavMeshPath trial_;
};

}  // namespace hedgelight
