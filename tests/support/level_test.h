#pragma once

#include <string_view>

#include "engine/math/vector3.h"
#include "gameplay/level/level_run.h"
#include "gameplay/player/player.h"
#include "support/game_test.h"

namespace hedgelight {

/// The whole game in a small level made of the real prefabs.
class LevelTest : public GameTest {
 protected:
  /// Loads the kit and a summer garden, and plays through the greeting. The map needs a "P";
  /// prefabs/garden/base.yaml has the other common characters. `legend` is a YAML map that adds to
  /// them, and `objects` a YAML list that is placed between the kit and the garden.
  void StartLevel(std::string_view map, std::string_view legend = {},
                  std::string_view objects = {});

  /// Presses confirm until play goes on. False if it never does.
  bool FinishDialogue();

  /// Where a character stands on that cell, counted from the map's bottom left.
  static Vector3 Cell(float column, float row);
  static void PlacePlayer(Vector3 position);

  static Player& player() { return *Player::Instance; }
  static LevelRun& run() { return *LevelRun::Instance; }
};

}  // namespace hedgelight
