#pragma once

#include <string>

#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/level/level_run.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/player/player.h"
#include "support/game_test.h"
#include "support/input_helpers.h"

namespace hedgelight {

/// A lawn with a hero on it, built from components alone and with round numbers, so that these
/// tests hold however the real prefabs are tuned.
class BareLevelTest : public GameTest {
 protected:
  static constexpr Vector3 kStart{20.0f, 0.05f, 20.0f};

  void SetUp() override;

  /// Loads the lawn with more objects on it, and steps its first frame.
  void Open(const std::string& objects = "");

  /// YAML for `Open`. The wall is one unit thick and eight long, and runs along z.
  static std::string Wall(float x, const std::string& name = "Wall");
  static std::string Guard(const std::string& name, float x, float z, const std::string& with = "");

  static Player& player() { return *Player::Instance; }
  static CharacterMotor& motor() { return *player().motor; }
  static LevelRun& run() { return *LevelRun::Instance; }
  static PatrolNpc& guard(const std::string& name = "Guard") {
    return Find<PatrolNpc>(name + "/Body");
  }
  static Vector3 Travelled() { return player().transform().position() - kStart; }
};

}  // namespace hedgelight
