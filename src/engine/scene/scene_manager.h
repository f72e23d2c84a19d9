#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/service.h"
#include "engine/scene/data_node.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

namespace hedgelight {

/// Changes scenes, always at the end of a frame. A scene that fails to load is logged, and leaves
/// the running one as it was. A later request replaces an earlier one.
class SceneManager : public Service<SceneManager> {
 public:
  static void LoadScene(std::string_view name);
  /// Reads the file in one frame, builds the objects in the next, and then waits at a progress of
  /// 0.9 until activation is allowed. A load that breaks or is replaced ends as done and failed.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static bool Exists(std::string_view name);
  static std::vector<std::string> SceneNames();
  static const std::string& activeSceneName() { return Get().activeName_; }
  /// Emitted once a new scene has woken, before anything in it starts.
  static Signal<>& sceneLoaded() { return Get().sceneLoaded_; }

  /// Adds a YAML list of objects to the running scene at once. Returns the first of them, or
  /// nothing after an error.
  static Ref<GameObject> AddObjects(const std::string& yaml);

  /// Builds every scene and prefab without waking it, logs each error, and returns their number.
  static int CheckAssets();

  /// For the engine: does this frame's share of the pending load.
  void Advance();
  /// Drops the pending load, which then counts as failed.
  void Cancel();

 private:
  struct Load {
    std::string name;
    bool direct;
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
    std::unique_ptr<DataNode> source;
    std::unique_ptr<GameObject> root;
  };

  std::shared_ptr<AsyncOperation> Request(std::string_view name, bool direct);
  /// False when the load has failed.
  static bool Prepare(Load& load);
  void Activate();

  std::unique_ptr<Load> pending_;
  std::string activeName_;
  Signal<> sceneLoaded_;
};

}  // namespace hedgelight
