/*
 * Answers questions about the running program from the options of the one `Engine`, and passes
 * requests on to the scene manager, the engine and the mailbox.
 */
#include "engine/host/application.h"

#include "engine/host/engine.h"
#include "engine/host/mailbox.h"
#include "engine/scene/scene_manager.h"

namespace hedgelight {
namespace {

const EngineOptions& Options() { return Engine::Get().options(); }

}  // namespace

// Needs at least one asset folder, as `back()` of an empty vector is undefined.
const std::string& Application::dataPath() { return Options().assetFolders.back(); }

std::string Application::streamingAssetsPath() { return dataPath() + "/streaming"; }

const std::string& Application::persistentDataPath() { return Options().dataFolder; }

RuntimePlatform Application::platform() { return Options().platform; }

bool Application::isHeadless() { return Options().headless; }

const std::string& Application::firstScene() { return Options().firstScene; }

bool Application::CanStreamedLevelBeLoaded(std::string_view scene) {
  return SceneManager::Exists(scene);
}

// Only raises a flag, so the code after the call still runs.
void Application::Quit() { Engine::Get().quitRequested_ = true; }

void Application::Post(std::function<void()> work) { Mailbox::Get().Post(std::move(work)); }

}  // namespace hedgelight
