/*
 * Takes the game from a menu scene to another through SceneLoader and checks what becomes of its
 * paused and busy state, its time scale and the loading screen. The fixture leaves the game paused
 * and busy, so a test can tell whether a load resumed it. Load normally puts up a second
 * SceneLoader that outlives the menu; the tests follow it through LoadingScreen, while Reaches
 * runs frames until the load is over.
 */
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
      // The name alone can't tell when the active scene is reloaded, since it matches before the
      // load has begun.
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

  // The screen hides its bar first and is destroyed later, so the reference still holds here and
  // has turned false 2.1 seconds on.
  RunFor(1);
  EXPECT_FALSE(screen->progressImage->isActiveAndEnabled());
  RunFor(2.1f);
  EXPECT_FALSE(screen);
}

TEST_F(SceneLoaderTest, ALevelStaysBusy) {
  // With a RunningLevel current in the new scene, the end of the load lifts the pause but not the
  // busy state.
  SceneManager::sceneLoaded().Subscribe(
      this, [] { RunningLevel::Current = GameObject::Create("Run").AddComponent<RunningLevel>(); });
  loader->ReloadActiveScene();
  ASSERT_TRUE(Reaches("menu"));
  // The old loader went with its scene, which shows that the menu was really built anew.
  EXPECT_FALSE(loader);
  EXPECT_FALSE(GameManager::Instance->paused);
  EXPECT_TRUE(GameManager::Instance->busy);
}

TEST_F(SceneLoaderTest, ManualActivationHoldsTheSceneAtAFullBar) {
  loader->onStarted = {};
  loader->SetManualActivation(true);
  loader->Load("pond");
  // Runs out the whole wait, so the load has had time to fill the bar.
  EXPECT_FALSE(Reaches("pond"));
  EXPECT_EQ(LoadingScreen()->progressImage->fillAmount(), 1);
  LoadingScreen()->SetManualActivation(false);
  EXPECT_TRUE(Reaches("pond"));
}

TEST_F(SceneLoaderTest, AFailedOrReplacedLoadLeavesTheGameAsItWasAndTheScreenGoes) {
  WriteAsset("scenes/broken.yaml", "objects: [{name: Pike, components: {Gills: {}}}]");
  const struct {
    const char* scene;
    bool replaced;  ///< By a direct load of the pond, in the frame after the screen came.
    const char* endsIn;
  } cases[] = {{"broken", false, "menu"}, {"broken", true, "pond"}, {"menu", true, "pond"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scene << (c.replaced ? ", replaced" : ""));
    LoadScene("menu");
    loader = Find("Loader").GetComponent<SceneLoader>();
    // The log keeps the errors of earlier cases, so only the increase counts.
    const int errorsBefore = CountLogged(LogLevel::Error, "was not loaded");
    loader->Load(c.scene);
    const Ref<SceneLoader> screen = LoadingScreen();
    int finished = 0;
    screen->onFinished.AddListener(this, [&] { ++finished; });
    Step();
    if (c.replaced) SceneManager::LoadScene("pond");
    RunFor(1);
    TakeFaults();

    EXPECT_EQ(SceneManager::activeSceneName(), c.endsIn);
    EXPECT_FALSE(screen) << "the screen would cover the game and keep its keys";
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(SceneLoader::loadingInProgress);
    // Nothing in the loop sets these again, so a case that resumed the game would fail here.
    EXPECT_TRUE(GameManager::Instance->paused && GameManager::Instance->busy);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(CountLogged(LogLevel::Error, "was not loaded"), errorsBefore + 1);
  }
}

TEST_F(SceneLoaderTest, AScreenThatReplacesAnotherStillFinishesTheLoad) {
  loader->Load("menu");
  const Ref<SceneLoader> first = LoadingScreen();
  Step();
  // The first load is one frame old; its screen must go without ending the load that replaced it.
  loader->Load("pond");
  EXPECT_TRUE(Reaches("pond"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(GameManager::IsGameplayActive());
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
