#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/ref.h"
#include "playthrough/pilot.h"

namespace hedgelight {

class PatrolNpc;

/// One character as the screen showed it.
struct Sighting {
  Ref<PatrolNpc> who;  ///< To tell one from another between glimpses; never read for the rest.
  Vector3 position;
  Vector3 facing;          ///< The way its cone points, on the ground. Zero while it stands.
  Vector3 velocity;        ///< Units a second, judged from an earlier glimpse of it.
  float reach = 0.0f;      ///< How far its cone is drawn.
  float halfAngle = 0.0f;  ///< Degrees either side of `facing`.
  bool chasing = false;    ///< Its cone shows red.
  /// Its cone is drawn. A lurker shows none while it rests under water, and a frozen character
  /// none at all.
  bool senses = false;
  bool frozen = false;
  /// A resting lurker's water bubbles: it has heard the hedgehog and will be up in a moment.
  bool stirring = false;
  float seenAt = 0.0f;  ///< Seconds of game time.
};

/// What it has in mind at one moment.
struct Memory {
  std::vector<Sighting> characters;
  /// The places near the hedgehog but off the screen on the rounds that it has watched characters
  /// walk, where one of those characters, out of sight, may be.
  std::vector<Vector3> haunts;
  /// The warnings that the screen shows, such as a pike's teeth.
  std::vector<Hazard> hazards;
};

/// What a person at the screen knows of the characters: only those drawn inside the camera's view,
/// and only as they were a reaction time ago. The camera looks down over the hedges, so a character
/// behind one is in plain view. A character that drops out of sight is kept in mind for a while
/// where it was last seen, and the rounds that it has watched them walk are kept for good.
class Perception {
 public:
  /// The slowest reaction that `Recall` is asked for.
  static constexpr float kSlowestReactionSeconds = 0.35f;
  static constexpr float kMemorySeconds = 3.0f;

  /// For the warnings on the screen other than those the characters show.
  std::function<std::vector<Hazard>()> hazards;

  /// Takes in this frame's screen. Call it once a frame.
  void Look();
  /// Lets go of where everybody was, as after a respawn puts them home. The rounds stay known.
  void Forget() { glimpses_.clear(); }
  /// What it acts on now: the glimpse of `reactionSeconds` ago, and the characters that it has lost
  /// sight of within its memory before that, where it last saw them.
  Memory Recall(float reactionSeconds) const;

  static bool IsOnScreen(Vector3 point);
  static bool IsInSight(const PatrolNpc& character);

 private:
  struct Glimpse {
    float time = 0.0f;
    Memory seen;
  };
  /// The places where it has seen one character, a stride or so apart.
  struct Round {
    Ref<PatrolNpc> who;
    std::vector<Vector3> places;
  };

  void Learn(const Sighting& seen);
  /// The places off the screen on the rounds of the characters out of sight.
  std::vector<Vector3> Haunts(const std::vector<Sighting>& inSight) const;
  static std::vector<Hazard> Teeth();

  /// Its latest sighting of that character at least `seconds` before the glimpse at `before`.
  const Sighting* Earlier(const Ref<PatrolNpc>& who, float before, float seconds) const;

  std::deque<Glimpse> glimpses_;
  std::vector<Round> rounds_;
};

}  // namespace hedgelight
