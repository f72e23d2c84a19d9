/*
 * Builds the engine's facilities, drives them through each frame and takes them down again. `Step`
 * fixes the order: time and input first, then physics, game logic, sound, the picture, and last
 * the clean-up and scene changes. Facilities are reached through one private struct, whose member
 * order is also their order of construction. `Screenshot` shares `Draw` with `Step`, but advances
 * nothing.
 */
#include "engine/host/engine.h"

#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_system.h"
#include "engine/engine_components.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/offscreen_painter.h"
#include "engine/host/display.h"
#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/host/mailbox.h"
#include "engine/host/preferences.h"
#include "engine/host/time.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget_system.h"

namespace hedgelight {

/// Built top to bottom and taken down in reverse.
struct Engine::Facilities {
  explicit Facilities(const EngineOptions& options) : assets(options.assetFolders) {}

  Mailbox mailbox;
  TypeRegistry types;
  AssetStore assets;
  Scheduler scheduler;
  World world;
  PrefabLibrary prefabs;
  SceneManager scenes;

  InputState input;

  PhysicsWorld physics;
  ClipPlayers clipPlayers;

  // Reads the options through the engine while that is still being constructed, so `options_` must
  // be filled before the facilities are made.
  Preferences preferences{Engine::Get().options().dataFolder + "/preferences.txt"};
  Display display;
  Graphics graphics{Engine::Get().options().seed};

  AudioSystem audio;

  WidgetSystem widgets;
};

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  // The folder has to exist before the log is opened inside it.
  Files::CreateFolder(options_.dataFolder);
  Log::OpenFile(options_.dataFolder + "/log.txt");
  Clock::Reset();
  Log::SetClock(Time::unscaledTimeAsDouble());
  Random::Seed(options_.seed);
  facilities_ = std::make_unique<Facilities>(options_);
  // The engine's own types go in before the game's callback sees the registry.
  RegisterEngineComponents(facilities_->types);
  if (options_.registerComponents) options_.registerComponents(facilities_->types);
}

Engine::~Engine() {
  // Objects and assets go while every facility is still there to hear of it.
  Facilities& f = *facilities_;
  // The world is emptied first, while the scheduler, prefabs and assets that its objects may use
  // are still filled.
  f.world.Clear();
  f.scenes.Cancel();
  f.scheduler.Clear();
  f.prefabs.Clear();
  f.assets.Clear();
  // The log closes last, so facilities can still write to it while they are destroyed.
  facilities_.reset();
  Log::CloseFile();
}

bool Engine::LoadSceneNow(const std::string& name) {
  // Comparing counts lets errors from earlier loads pass without spoiling this result.
  const int errorsBefore = Log::loadErrorCount();
  SceneManager::LoadScene(name);
  facilities_->scenes.Advance();
  return Log::loadErrorCount() == errorsBefore;
}

void Engine::Step(float seconds, Painter* painter) {
  Facilities& f = *facilities_;
  Clock::BeginFrame(seconds);
  // Follows `BeginFrame`, so that log lines of this frame carry its time.
  Log::SetClock(Time::unscaledTimeAsDouble());
  f.input.BeginFrame();
  f.mailbox.Deliver();

  // Runs as often as the clock asks, perhaps not at all in a short frame. Each round lets the
  // components act before physics moves on by the same fixed time.
  while (Clock::NextFixedStep()) {
    f.world.Run(Phase::FixedUpdate);
    f.physics.Step(Time::fixedDeltaTime());
  }

  // Widgets take the input before any component's `Update` in this frame.
  f.widgets.HandleInput();
  f.world.RunStarts();
  f.world.Run(Phase::Update);
  f.scheduler.RunDelayedCalls();
  f.scheduler.ResumeRoutines();
  f.clipPlayers.Advance();
  f.world.Run(Phase::LateUpdate);

  f.audio.Advance(Time::unscaledDeltaTime());

  // Comes after `LateUpdate`, so the preparation sees where the game logic left things.
  f.graphics.PreRender();
  f.widgets.Prepare();

  f.world.Run(Phase::Gui);
  if (painter != nullptr) Draw(*painter);
  f.scheduler.ResumeAtEndOfFrame();
  // Destruction is finished only after drawing and the end-of-frame routines, and the scenes
  // advance after that, outside every phase of the frame.
  f.world.FinishDestruction();
  f.scenes.Advance();
}

void Engine::SendQuit() { facilities_->world.Run(Phase::Quit); }

Texture Engine::Screenshot() {
  // Paints at the size that `Screen` reports, through the same calls as a frame in a window.
  return PaintOffscreen(Screen::width(), Screen::height(),
                        [this](Painter& painter) { Draw(painter); });
}

void Engine::Draw(Painter& painter) {
  facilities_->graphics.Draw(painter);
  facilities_->widgets.Draw(painter);
}

}  // namespace hedgelight
