#pragma once

#include <string>
#include <vector>

#include "support/level_test.h"

namespace hedgelight {

/// What one fair play of a garden came to, as the table shows it.
struct GardenOutcome {
  bool won = false;
  int catches = 0;
  int livesAtStart = 0;
  int livesLeft = 0;
  float seconds = 0.0f;
  int lanterns = 0, lanternCount = 0;
  int sparks = 0, sparkCount = 0;
  int acorns = 0, acornCount = 0;
  /// Every lantern, spark and acorn, inside the best time that the level table grades.
  bool complete = false;
  int percent = 0;
  std::string medal;    ///< The picture that the results show.
  std::string grades;   ///< Each row's grade, in the order the results list them.
  std::string failure;  ///< Why the player gave up, when it did.
  /// For each catch: when, where, and the nearest character with what it was doing.
  std::vector<std::string> catchReports;
  /// Free characters that stood off the walkable mesh for more than a second, characters moved
  /// much faster than they can run, and characters that went further to and fro in a second than
  /// they can run, each with when and where.
  std::vector<std::string> strays, flings, trembles;

  /// One row of the difficulty table.
  std::string Row(int garden, unsigned seed) const;
};

/// Plays gardens with the fair player from a new save that has cleared every garden before it.
class FairRunTest : public LevelTest {
 protected:
  /// The lives are those of the rank that a good run of each garden before it earns. It plays at
  /// that many frames a second, each as long as the last.
  GardenOutcome PlayFairly(int garden, float framesPerSecond = 60.0f);
  /// What a run with every spark of each earlier garden and no catch adds to the total score.
  int ScoreBefore(int garden);
};

}  // namespace hedgelight
