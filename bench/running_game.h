#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "support/temporary_folder.h"

namespace hedgelight {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;

/// The whole game, booted on its real assets and a fresh data folder. It is headless and stepped by
/// hand. Whatever goes wrong throws, since a broken game would give flattering figures.
class RunningGame {
 public:
  RunningGame();

  void Load(const std::string& scene);
  /// Loads a level and plays through its greeting.
  void StartLevel(const std::string& scene);
  /// The same for a level given as the text of a scene.
  void StartLevelFrom(const std::string& yaml);

  void Step(Painter* painter = nullptr);
  void RunFor(int seconds);
  /// Presses confirm until play goes on.
  void ReadDialogue();

 private:
  TemporaryFolder folder_;
  Engine engine_;
};

/// The scenes that are levels, in order.
std::vector<std::string> LevelNames();

/// Registers `name/LEVEL` for every level, and lets `configure` set each one up.
bool BenchmarkEachLevel(const std::string& name,
                        void (*measure)(benchmark::State&, const std::string& level),
                        void (*configure)(benchmark::internal::Benchmark&));

}  // namespace hedgelight
