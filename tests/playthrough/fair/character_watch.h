#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace hedgelight {

class CharacterMotor;

/// Keeps an eye on every character of a garden while it is played: one that is free (neither busy
/// nor resting under water) must not stand off the walkable mesh for more than a second, the
/// hedgehog apart, and nothing may move one much faster than it can run, nor make it travel further
/// than it can, back and forth, but for the moves that are made to: a respawn, a ride on moving
/// ground, and the fox's slip through its dens or ahead of the hedgehog. The fair player never
/// blinks. The toad's leaps and the magpie's ride have no walking body, so they are not watched.
class CharacterWatch {
 public:
  /// After each frame of that many seconds.
  void Look(float frameTime);

  /// One line for each time that a character strayed from the mesh, was flung, or trembled: went
  /// further to and fro in a second than it can run.
  const std::vector<std::string>& strays() const { return strays_; }
  const std::vector<std::string>& flings() const { return flings_; }
  const std::vector<std::string>& trembles() const { return trembles_; }

 private:
  /// One frame of a character's travel.
  struct Step {
    float at = 0.0f;      ///< Seconds, at its end.
    float length = 0.0f;  ///< Units.
    float asked = 0.0f;   ///< Units a second: the speed that its motor was asked for.
    Vector3 to;
  };

  struct Trace {
    std::deque<std::pair<float, Vector3>> recent;  ///< Seconds, and where it stood then.
    float fastest = 0.0f;    ///< Units a second: the most that its motor has been asked for.
    std::deque<Step> steps;  ///< The last second's.
    float offMesh = 0.0f;    ///< Seconds for which it has stood off the mesh while free.
    bool reported = false;
  };

  void LookAt(const CharacterMotor& motor, Trace& trace, bool moveMadeTo);
  void CheckSpeed(const CharacterMotor& motor, Trace& trace);
  void CheckPath(const CharacterMotor& motor, Trace& trace);
  void CheckMesh(const CharacterMotor& motor, Trace& trace, float frameTime);

  std::map<const CharacterMotor*, Trace> traces_;
  float clock_ = 0.0f;
  bool playerWasFrozen_ = false;
  std::vector<std::string> strays_, flings_, trembles_;
};

}  // namespace hedgelight
