#pragma once

#include <vector>

namespace hedgelight {

class FairPlayer;

/// How the fair player plays one garden, from its greeting up to its results. Defining a constant
/// of this type registers it.
class FairScript {
 public:
  /// Gardens are numbered from 1.
  FairScript(int garden, void (*play)(FairPlayer&));

  /// The garden must be the running scene.
  static void Play(int garden, FairPlayer& player);
  static bool Has(int garden);
  /// Those that have a script, in order.
  static std::vector<int> Gardens();
};

}  // namespace hedgelight
