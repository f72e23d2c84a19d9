#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "support/engine_test.h"
#include "support/scoped_platform_kind.h"

namespace hedgelight {

/// The whole game, with every component registered and the scene `boot` loaded. It stays in that
/// scene, and has stepped no frame yet.
class GameTest : public EngineTest {
 protected:
  GameTest();

  void SetUp() override { Restart(); }

  /// Quits and boots again on the same data folder.
  void Restart();
  /// Restarts with a save file that holds `saveText`.
  void StartWithSave(std::string_view saveText);
  /// Restarts as another platform, which later restarts keep. Away from the desktop the save is
  /// read from the platform's storage before this returns.
  void StartOnPlatform(PlatformKind kind);

  /// Replaces the running scene at once. Throws after a load error.
  void LoadScene(const std::string& name);

  static const std::string& SaveText() { return GameManager::Instance->saveText; }

 private:
  std::optional<ScopedPlatformKind> platformKind_;
};

}  // namespace hedgelight
