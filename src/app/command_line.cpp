/*
 * Turns the arguments into engine and loop options, then either checks the assets or runs the
 * game. The parser writes straight into an Options object, which ToEngineOptions translates for
 * the engine, while its loop part goes to the main loop as it is. Bad arguments and failures while
 * running are caught separately, because they have different exit codes.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/game_components.h"
#include "engine/host/files.h"
#include "engine/host/main_loop.h"
#include "engine/scene/scene_manager.h"

namespace hedgelight {
namespace {

struct Options {
  bool headless = false;
  bool checkAssets = false;
  std::string scene = EngineOptions{}.firstScene;
  // Optional, so that a given seed of 0 differs from no seed.
  std::optional<std::uint32_t> seed;
  std::string dataFolder;
  std::string assetFolder = Files::ExecutableFolder() + "/assets";
  LoopOptions loop{.windowTitle = "Hedgelight", .bootScene = "boot"};
};

// The parser keeps references to these members and fills them in only when it parses, so options
// must live until then.
void Declare(CLI::App& parser, Options& options) {
  parser.add_flag("--headless", options.headless,
                  "No window and no sound: frames of 1/60 s, as fast as they go");
  parser.add_option("--scene", options.scene, "Go to this scene in place of the title")
      ->type_name("NAME");
  parser.add_option("--frames", options.loop.frames, "Stop after this many frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""))
      ->type_name("N");
  parser.add_option("--seed", options.seed, "Seed the random numbers, so that a run repeats")
      ->type_name("N");
  parser.add_option("--screenshot", options.loop.screenshot, "Save the last frame")
      ->type_name("FILE.png");
  parser.add_option("--data-dir", options.dataFolder, "Keep the save, preferences and log here")
      ->type_name("DIR");
  parser.add_option("--assets", options.assetFolder, "Read the assets from here")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("DIR");
  parser.add_flag("--check-assets", options.checkAssets,
                  "Load every scene and prefab, and report every error");
  parser.footer(
      "Exits with 1 after a load error or a headless run's fault, and 2 for bad options.");
}

EngineOptions ToEngineOptions(const Options& options) {
  EngineOptions engine;
  // Checking assets needs no window, so it implies headless.
  engine.headless = options.headless || options.checkAssets;
  engine.assetFolders = {options.assetFolder};
  engine.dataFolder = options.dataFolder.empty() ? Files::UserDataFolder() : options.dataFolder;
  engine.firstScene = options.scene;
  // A given seed wins in either mode. Without one, a headless run keeps the engine's default and
  // so repeats, while a run in a window draws a random seed.
  engine.seed = options.seed.value_or(engine.headless ? engine.seed : std::random_device()());
  engine.registerComponents = RegisterGameComponents;
  return engine;
}

bool CheckAssets(const EngineOptions& options) {
  const Engine engine(options);
  // With no scenes there would be nothing to fail, and a wrong folder would pass as 0 errors.
  if (SceneManager::SceneNames().empty()) {
    throw std::runtime_error("there are no scenes in " + options.assetFolders.back());
  }
  const int errors = SceneManager::CheckAssets();
  std::cout << errors << (errors == 1 ? " error" : " errors") << " in the scenes and prefabs\n";
  return errors == 0;
}

}  // namespace

ExitCode RunCommandLine(int argc, const char* const* argv) {
  Options options;
  CLI::App parser("Gather the lanterns of a hedge garden at dusk, and mind the geese.",
                  "hedgelight");
  Declare(parser, options);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& outcome) {
    // Asking for help also ends up here.
    return parser.exit(outcome) == 0 ? ExitCode::Success : ExitCode::BadOptions;
  }

  try {
    const EngineOptions engine = ToEngineOptions(options);
    const bool wentWell =
        options.checkAssets ? CheckAssets(engine) : RunMainLoop(engine, options.loop);
    return wentWell ? ExitCode::Success : ExitCode::Failure;
  } catch (const std::exception& error) {
    std::cerr << "hedgelight: " << error.what() << '\n';
    return ExitCode::Failure;
  }
}

}  // namespace hedgelight
