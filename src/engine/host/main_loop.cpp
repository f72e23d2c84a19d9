#include "engine/host/main_loop.h"

#include "engine/graphics/texture.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/host/window.h"
#include "engine/scene/scene_manager.h"

namespace hedgelight {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60;

/// Calls `step` for each frame, for as long as it returns true.
template <class Step>
void RunFrames(Engine& engine, const LoopOptions& options, Step step) {
  // The boot scene would stay on show for ever, waiting for a first scene that is not there.
  const std::string& first = engine.options().firstScene;
  if (!SceneManager::Exists(first))
    return Log::LoadError(Format("there is no scene \"{}\"", first));
  if (!engine.LoadSceneNow(options.bootScene)) return;

  for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (engine.quitRequested() || !step()) break;
  }
  if (!options.screenshot.empty()) engine.Screenshot().SavePng(options.screenshot);
  engine.SendQuit();
}

bool RunHeadless(const EngineOptions& engineOptions, const LoopOptions& options) {
  Engine engine(engineOptions);
  RunFrames(engine, options, [&] {
    engine.Step(kHeadlessFrame);
    // With no end set and nobody watching, a scene that failed to load would be a hang.
    return options.frames || Log::loadErrorCount() == 0;
  });
  return Log::loadErrorCount() == 0 && Log::faultCount() == 0;
}

bool RunInWindow(const EngineOptions& engineOptions, const LoopOptions& options) {
  const DisplayConnection connection;
  Engine engine(engineOptions);
  Window window(connection, options.windowTitle);
  FramePacer pacer;
  RunFrames(engine, options, [&] {
    pacer.Wait(window.frameRateLimit());
    if (!window.PollEvents()) return false;
    window.painter().BeginFrame();
    engine.Step(pacer.frameTime(), &window.painter());
    window.painter().EndFrame();
    return true;
  });
  Preferences::Save();
  return Log::loadErrorCount() == 0;
}

}  // namespace

bool RunMainLoop(const EngineOptions& engineOptions, const LoopOptions& options) {
  return (engineOptions.headless ? RunHeadless : RunInWindow)(engineOptions, options);
}

}  // namespace hedgelight
