#include "core/scenes/scene_loader.h"

#include "core/running_level.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

class SceneLoaderTest : public GameTest {
 protected:
  void SetUp() override {
    WriteAsset("scenes/menu.yaml", "objects: [{name: Loader, prefab: system/scene_loader}]");
    WriteAsset("scenes/pond.yaml", "objects: [{name: Pike}]");
    Restart();
    LoadScene("menu");
    loader = Find("Loader").GetComponent<SceneLoader>();
    GameManager::SetPaused(true);
    GameManager::SetBusy(true);
  }

  /// What survives scene loads is found first.
  static Ref<SceneLoader> LoadingScreen() { return FindObjectOfType<SceneLoader>(); }
  bool Reaches(const std::string& scene) {
    const auto done = [&] {
      return SceneManager::activeSceneName() == scene && !SceneLoader::loadingInProgress;
    };
    return RunUntil(done, 2);
  }

  Ref<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, TheLoadingScreenResumesTheGameAndThenLeaves) {
  loader->Load("pond");
  const Ref<SceneLoader> screen = LoadingScreen();
  ASSERT_TRUE(Reaches("pond"));
  EXPECT_TRUE(GameManager::IsGameplayActive());
  EXPECT_EQ(Time::timeScale(), 1);

  RunFor(1);
  EXPECT_FALSE(screen->progressImage->isActiveAndEnabled());
  RunFor(2.1f);
  EXPECT_FALSE(screen);
}

TEST_F(SceneLoaderTest, ALevelStaysBusy) {
  SceneManager::sceneLoaded().Subscribe(
      this, [] { RunningLevel::Current = GameObject::Create("Run").AddComponent<RunningLevel>(); });
  loader->ReloadActiveScene();
  ASSERT_TRUE(Reaches("menu"));
  EXPECT_FALSE(loader);
  EXPECT_FALSE(GameManager::Instance->paused);
  EXPECT_TRUE(GameManager::Instance->busy);
}

TEST_F(SceneLoaderTest, ManualActivationHoldsTheSceneAtAFullBar) {
  loader->onStarted = {};
  loader->SetManualActivation(true);
  loader->Load("pond");
  EXPECT_FALSE(Reaches("pond"));
  EXPECT_EQ(LoadingScreen()->progressImage->fillAmount(), 1);
  LoadingScreen()->SetManualActivation(false);
  EXPECT_TRUE(Reaches("pond"));
}

TEST_F(SceneLoaderTest, AnUnknownSceneOrADirectLoadLeavesTheGamePaused) {
  loader->Load("nowhere");
  EXPECT_EQ(CountLogged(LogLevel::Error, "nowhere"), 1);
  loader->useLoadingScreen = false;
  loader->Load("pond");
  ASSERT_TRUE(Reaches("pond"));
  EXPECT_TRUE(GameManager::Instance->paused && GameManager::Instance->busy);
}

}  // namespace
}  // namespace hedgelight
