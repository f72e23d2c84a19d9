#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/application.h"
#include "engine/host/service.h"

namespace hedgelight {

class Painter;
class Texture;
class TypeRegistry;

struct EngineOptions {
  bool headless = true;  ///< No window and no sound device.
  /// Searched in order. The last is the game's own.
  std::vector<std::string> assetFolders;
  std::string dataFolder;  ///< Created when missing.
  std::string firstScene = "title";
  std::uint32_t seed = 1;
  RuntimePlatform platform = RuntimePlatform::Linux;
  /// Adds the game's components to the engine's own.
  std::function<void(TypeRegistry&)> registerComponents;
};

/// Owns every facility and runs them in the order of a frame. One exists at a time.
class Engine : public Service<Engine> {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  /// Loads a scene between frames. False after a load error.
  bool LoadSceneNow(const std::string& name);

  /// One whole frame, in which so many real seconds pass. Nothing is drawn without a painter.
  void Step(float seconds, Painter* painter = nullptr);
  /// The screen as it would look now, drawn in main memory.
  Texture Screenshot();
  /// Tells every enabled component that has started that the program ends now. The main loop calls
  /// it after the last frame, whether the window closed, the game quit or the frames ran out.
  void SendQuit();

  const EngineOptions& options() const { return options_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class Application;
  struct Facilities;

  /// Changes nothing that the game can notice.
  void Draw(Painter& painter);

  EngineOptions options_;
  bool quitRequested_ = false;
  std::unique_ptr<Facilities> facilities_;
};

}  // namespace hedgelight
