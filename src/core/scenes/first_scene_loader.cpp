/*
 * Loads the application's first scene on Start, or stays put when no name is given.
 */
#include "core/scenes/first_scene_loader.h"

#include "engine/host/application.h"
#include "engine/scene/scene_manager.h"

namespace hedgelight {

void FirstSceneLoader::Start() {
  if (!Application::firstScene().empty()) SceneManager::LoadScene(Application::firstScene());
}

}  // namespace hedgelight
