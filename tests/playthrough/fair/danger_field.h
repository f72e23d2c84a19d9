#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "playthrough/fair/perception.h"
#include "playthrough/pilot.h"

namespace hedgelight {

/// Where the characters in mind could see or touch the hedgehog in the next moments, judged by a
/// person who expects each one to carry on as it was going.
class DangerField {
 public:
  /// `now` is the game time that the sightings are carried forward to. `caution` scales the room
  /// it leaves for what it can't foresee, from 1 for the most down to 0 for none.
  DangerField(Memory memory, float now, float caution = 1.0f);

  /// Whether standing there, so many seconds from now, keeps out of every cone, reach and ring.
  bool IsSafe(Vector3 point, float seconds) const;
  /// Greater the nearer the point lies to what could catch it; 0 far from all of them.
  float Threat(Vector3 point) const;
  /// Whether a warning, such as a pike's teeth, shows within so far of the point.
  bool IsWarned(Vector3 point, float within) const;
  /// Whether every character that it has in mind as after it has sat down further than so far
  /// from the point.
  bool ChasersSitOff(Vector3 point, float beyond) const;
  /// Whether a character that it has in mind is after it.
  bool IsChased() const;
  const std::vector<Sighting>& characters() const { return memory_.characters; }

 private:
  Vector3 Foresee(const Sighting& character, float seconds) const;
  bool CouldSpot(const Sighting& character, Vector3 from, Vector3 point) const;

  Memory memory_;
  float now_;
  float caution_;
};

}  // namespace hedgelight
