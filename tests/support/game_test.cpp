#include "support/game_test.h"

#include <stdexcept>

#include "app/game_components.h"
#include "core/local_mode.h"
#include "core/save/save_file.h"

namespace hedgelight {

GameTest::GameTest() { options.registerComponents = RegisterGameComponents; }

void GameTest::Restart() {
  StartEngine();
  LoadScene("boot");
  if (IsLocalMode()) return;

  SaveStorageService& storage = *OnlineServicesManager::Instance()->SaveStorage;
  // A console's storage comes up after the game has started, and that is what loads the save.
  storage.Disable();
  storage.Enable();
  storage.WaitUntilIdle();
}

void GameTest::StartWithSave(std::string_view saveText) {
  if (!engine) StartEngine();
  ASSERT_TRUE(SaveFile::Write(saveText));
  Restart();
}

void GameTest::StartOnPlatform(PlatformKind kind) {
  StopEngine();
  platformKind_.emplace(kind);
  Restart();
}

void GameTest::LoadScene(const std::string& name) {
  if (!engine->LoadSceneNow(name)) throw std::runtime_error("the scene " + name + " did not load");
}

}  // namespace hedgelight
