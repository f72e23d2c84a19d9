#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <string_view>

#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/ref.h"
#include "playthrough/fair/danger_field.h"
#include "playthrough/fair/perception.h"

namespace hedgelight {

class GameObject;

class Pilot;

/// Plays the running garden with every character live, as a careful person would: it knows only
/// what the screen shows and reacts a moment late (`Perception`), keeps out of every cone that it
/// foresees (`DangerField`), waits behind a hedge for a patrol to pass, and hides in a bush when it
/// is chased. It acts through the pilot's stick alone, and never touches the save or the lives.
/// While it lives, it steers the pilot and looks after every frame.
class FairPlayer {
 public:
  enum class Move { Ahead, Detour, Wait, Retreat, Flee, Hide, Hidden };

  explicit FairPlayer(Pilot& pilot);
  ~FairPlayer();
  FairPlayer(const FairPlayer&) = delete;
  FairPlayer& operator=(const FairPlayer&) = delete;

  /// Every lantern, pulling the levers that open the way to them, then each spark and acorn that it
  /// gets to within a while, then the gate.
  void GatherAndLeave();
  /// Leaves that many unlit, those nearest the gate.
  void GatherLanterns(int leaveUnlit = 0);
  /// Gives up on any one that it can't get to safely within a while, and on the rest once it has
  /// found none for a while.
  void GatherTheRest();
  void Leave();

  /// Runs after every frame, after it has looked.
  std::function<void()> everyFrame;

  Pilot& pilot;
  /// What it has in mind now, and what it last chose to do, for telling why it was caught.
  Memory Recall() const { return perception_.Recall(reactionSeconds_); }
  std::string_view lastMove() const;

 private:
  using Wanted = std::function<std::vector<Ref<GameObject>>()>;
  /// Nearest first, giving each so many seconds and skipping the ones it gave up on in this round,
  /// until it has found none for `patience` seconds.
  void Gather(const Wanted& wanted, int rounds, float eachSeconds, float patience);
  Ref<GameObject> NearestOf(const std::vector<Ref<GameObject>>& candidates,
                            const std::vector<Ref<GameObject>>& skipped);
  /// False when it gave up after so many seconds.
  bool Fetch(const Ref<GameObject>& one, float seconds);

  void AfterFrame();
  Vector2 Steer(Vector2 heading);
  Vector2 StayHidden(const DangerField& field, Vector2 heading);
  /// The way along `heading`, or a detour near it, that keeps out of danger; a halt when none does
  /// and standing is safe; else the way that leads away.
  Vector2 Choose(const DangerField& field, Vector2 heading);
  /// The way that leads furthest from danger in a moment, or a halt where none does.
  Vector2 Away(const DangerField& field);
  /// On screen, nearer to the hedgehog than any chaser; in a long chase, any that it has seen.
  std::optional<Vector3> BushToHideIn(const DangerField& field);
  void LookForBushes();

  /// Where to head for the goal: the goal, or a point on another way to it once it has been held up
  /// near one place for a while.
  Vector3 Waypoint();
  /// A point a little way off on another way to the goal than the one it has been trying.
  std::optional<Vector3> AnotherWay(Vector3 goal);

  /// Drawn afresh every so often, since nobody reacts equally fast all the time.
  void Hesitate();
  /// For the danger field: less, the longer it has been waiting in one place.
  float Caution();

  struct Bush {
    Vector3 place;
    bool known = false;  ///< The screen has shown it.
  };

  Perception perception_;
  std::vector<Bush> bushes_;
  RandomStream random_;
  float reactionSeconds_ = 0.25f;
  float nextHesitation_ = 0.0f;
  Move lastMove_ = Move::Ahead;
  bool leaving_ = false;
  Vector3 waitingAt_;
  float waitingSince_ = 0.0f;
  float hiddenSince_ = 0.0f;
  int attempts_ = 0;
  float lastChasedAt_ = 0.0f;
  float chasedSince_ = 0.0f;
  Vector3 heldUpGoal_;
  float leastLeft_ = 0.0f;  ///< The shortest walk to it so far.
  float heldUpSince_ = 0.0f;
  std::optional<Vector3> detour_;
  float detourUntil_ = 0.0f;
};

}  // namespace hedgelight
