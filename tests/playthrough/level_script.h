#pragma once

#include <vector>

namespace hedgelight {

class Pilot;

/// How the pilot plays one level for a full score, from its greeting up to its results. Defining a
/// constant of this type registers it.
class LevelScript {
 public:
  /// Levels are numbered from 1.
  LevelScript(int level, void (*play)(Pilot&));

  /// The level must be the running scene.
  static void Play(int level, Pilot& pilot);
  /// Those that have a script, in order.
  static std::vector<int> Levels();
};

}  // namespace hedgelight
