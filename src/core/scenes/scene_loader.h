#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class Image;

/// Changes scene, at once or behind a loading screen. The screen is a copy of this loader's whole
/// object, which outlives the old scene and removes itself a little after the new one starts. When
/// the load fails, or another takes its place, the screen goes at once and leaves the game as it
/// was: still paused, at the same time scale, with no finished event.
class SceneLoader : public Component {
 public:
  static inline bool loadingInProgress = false;

  bool useLoadingScreen = true;
  Event<> onStarted;              ///< Fired on the copy, to bring its screen into view.
  Event<> onFinished;             ///< Fired on the copy once the new scene runs.
  bool manualActivation = false;  ///< While set on the copy, the loaded scene is held back.
  Ref<Image> progressImage;       ///< Optional.

  void Load(const std::string& sceneName);
  void ReloadActiveScene();
  void SetManualActivation(bool manual) { manualActivation = manual; }

  static void Describe(TypeInfo<SceneLoader>& type);
  static void ResetStatics() {
    loadingInProgress = false;
    screensLoading_ = 0;
  }

 private:
  /// Screens can overlap when a load replaces another.
  static inline int screensLoading_ = 0;

  Routine SceneLoadRoutine(std::string sceneName);
  void ShowProgress(float fraction);
};

}  // namespace hedgelight
