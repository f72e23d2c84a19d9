/*
 * Boots the game and advances it by hand in frames of fixed length. Loading, dialogue and plain
 * running all go through Step, which turns a logged fault into an exception, so they stop at the
 * first one. A level is started by a load, one frame, and then dialogue until play is active.
 */
#include "running_game.h"

#include <stdexcept>

#include "app/game_components.h"
#include "core/game_manager.h"
#include "engine/host/log.h"
#include "engine/input/input_feed.h"

namespace hedgelight {
namespace {

// A minute of game time, or 3,600 frames, after which ReadDialogue gives up.
constexpr int kMostDialogueFrames = 60 * kFramesPerSecond;

std::string AssetFolder() { return Files::ExecutableFolder() + "/assets"; }

}  // namespace

// folder_ has to be declared before engine_, whose options are built from it.
RunningGame::RunningGame()
    : engine_({.assetFolders = {folder_ / "assets", AssetFolder()},
               .dataFolder = folder_ / "data",
               .firstScene = "",
               .registerComponents = RegisterGameComponents}) {
  Load("boot");
  Step();
}

void RunningGame::Load(const std::string& scene) {
  if (!engine_.LoadSceneNow(scene)) throw std::runtime_error(scene + " did not load");
}

void RunningGame::StartLevel(const std::string& scene) {
  Load(scene);
  Step();
  ReadDialogue();
}

void RunningGame::StartLevelFrom(const std::string& yaml) {
  Files::CreateFolder(folder_ / "assets/scenes");
  Files::ReplaceSafely(folder_ / "assets/scenes/made_up.yaml", yaml);
  StartLevel("made_up");
}

void RunningGame::Step(Painter* painter) {
  engine_.Step(kFrame, painter);
  if (Log::faultCount() > 0) throw std::runtime_error("the game has logged a fault");
}

void RunningGame::RunFor(int seconds) {
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) Step();
}

void RunningGame::ReadDialogue() {
  for (int frame = 0; !GameManager::IsGameplayActive(); ++frame) {
    if (frame == kMostDialogueFrames) throw std::runtime_error("play does not go on");
    // Down on even frames and up on odd ones, so that each pair is a new press and not one long
    // hold.
    InputFeed::SetKey(KeyCode::Return, frame % 2 == 0);
    Step();
  }
  // Play may begin just after a frame with the key down, so it is released here.
  InputFeed::SetKey(KeyCode::Return, false);
}

std::vector<std::string> LevelNames() {
  std::vector<std::string> levels;
  for (const std::string& file : Files::List(AssetFolder() + "/scenes")) {
    // "level_01.yaml" becomes "level_01".
    if (file.starts_with("level_")) levels.push_back(file.substr(0, file.rfind('.')));
  }
  return levels;
}

bool BenchmarkEachLevel(const std::string& name,
                        void (*measure)(benchmark::State&, const std::string& level),
                        void (*configure)(benchmark::internal::Benchmark&)) {
  for (const std::string& level : LevelNames()) {
    configure(*benchmark::RegisterBenchmark((name + "/" + level).c_str(), measure, level));
  }
  // The result lets a namespace-scope constant make the call, which registers the benchmarks
  // before main runs them.
  return true;
}

}  // namespace hedgelight
