/*
 * Changes scene directly or through a copy of the loader that acts as the loading screen. Load
 * rejects unknown scenes, then either switches at once or starts the copy's coroutine, which
 * follows the asynchronous load frame by frame and finally destroys the copy. The copies share a
 * static count of unfinished loads, from which loadingInProgress is set.
 */
#include "core/scenes/scene_loader.h"

#include "core/game_manager.h"
#include "core/running_level.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"

namespace hedgelight {
namespace {

constexpr float kProgressBeforeActivation = 0.9f;
constexpr float kLingerSeconds = 3.0f;

void ResumeGame() {
  if (!GameManager::Instance) return;
  GameManager::SetPaused(false);
  // A level decides for itself when play begins.
  if (!RunningLevel::Current) GameManager::Instance->busy = false;
}

}  // namespace

void SceneLoader::Describe(TypeInfo<SceneLoader>& type) {
  type.Field("useLoadingScreen", &SceneLoader::useLoadingScreen)
      .Field("onStarted", &SceneLoader::onStarted)
      .Field("onFinished", &SceneLoader::onFinished)
      .Field("manualActivation", &SceneLoader::manualActivation)
      .Field("progressImage", &SceneLoader::progressImage)
      .Hook("Load", &SceneLoader::Load)
      .Hook("ReloadActiveScene", &SceneLoader::ReloadActiveScene)
      .Hook("SetManualActivation", &SceneLoader::SetManualActivation);
}

void SceneLoader::Load(const std::string& sceneName) {
  if (!Application::CanStreamedLevelBeLoaded(sceneName)) {
    return Log::Error("The scene \"{}\" cannot be loaded", sceneName);
  }
  if (!useLoadingScreen) return SceneManager::LoadScene(sceneName);

  const Ref<SceneLoader> screen =
      Instantiate(*this, transform().position(), transform().rotation());
  DontDestroyOnLoad(screen->gameObject());
  // Runs on the copy, because a coroutine on the original would end when the old scene takes that
  // object away.
  screen->StartCoroutine(screen->SceneLoadRoutine(sceneName));
}

void SceneLoader::ReloadActiveScene() { Load(SceneManager::activeSceneName()); }

// The name is taken by value, since the coroutine outlives the caller's string.
Routine SceneLoader::SceneLoadRoutine(std::string sceneName) {
  loadingInProgress = true;
  ++screensLoading_;
  onStarted.Invoke();
  const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
  load->allowSceneActivation = !manualActivation;
  while (!load->isDone) {
    // A progress of 0.45 fills half the image and 0.9 fills it whole.
    ShowProgress(load->progress / kProgressBeforeActivation);
    // Read anew every frame, so clearing the flag releases a scene that was held back. Setting it
    // after that does not withdraw the permission.
    if (!manualActivation) load->allowSceneActivation = true;
    co_await WaitForNextFrame{};
  }

  if (load->failed) {
    Log::Error("The scene \"{}\" was not loaded; its loading screen has gone", sceneName);
    // With two screens overlapping, the count drops from 2 to 1 and the flag stays true for the
    // other.
    loadingInProgress = --screensLoading_ > 0;
    Destroy(gameObject());
    co_return;
  }
  ShowProgress(1.0f);
  // Comes before onFinished, so that listeners find the game already resumed.
  ResumeGame();
  onFinished.Invoke();
  loadingInProgress = --screensLoading_ > 0;
  // Loading already counts as over while the screen lingers.
  Destroy(gameObject(), kLingerSeconds);
}

void SceneLoader::ShowProgress(float fraction) {
  if (progressImage) progressImage->SetFillAmount(fraction);
}

}  // namespace hedgelight
