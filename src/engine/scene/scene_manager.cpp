/*
 * Turns scene files into object trees and swaps them in for the running scene. A request leaves
 * one pending load, and Advance carries it on: the file becomes nodes, the nodes become a tree
 * under a root of its own, and that tree becomes the scene. Errors go to the log at the step that
 * meets them, and a load that fails there is dropped before it touches the running scene. Added
 * objects and the asset check share the same building step, without a pending load.
 */
#include "engine/scene/scene_manager.h"

#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace hedgelight {
namespace {

constexpr AssetKind kScenes{"scenes", ".yaml"};
constexpr float kProgressWhenRead = 0.3f;
constexpr float kProgressWhenBuilt = 0.9f;

/// Null after an error, which is logged.
std::unique_ptr<DataNode> ReadScene(std::string_view name) {
  try {
    const std::optional<AssetFile> file = AssetStore::Get().Find(kScenes, name);
    if (!file) throw DataError(AssetStore::ShownPath(kScenes, name), "there is no such scene");
    return std::make_unique<DataNode>(DataNode::Parse(file->ReadAll(), file->shownPath));
  } catch (const DataError& error) {
    Log::LoadError(error.what());
    return nullptr;
  }
}

bool LinkAndReport(SceneBuilder& builder) {
  const std::vector<std::string> errors = builder.Link();
  for (const std::string& error : errors) Log::LoadError(error);
  return errors.empty();
}

/// Null after errors, which are logged.
std::unique_ptr<GameObject> BuildScene(const DataNode& source) {
  std::unique_ptr<GameObject> root = World::NewRoot();
  SceneBuilder builder(*root, root.get());
  builder.AddScene(source);
  return LinkAndReport(builder) ? std::move(root) : nullptr;
}

void CheckPrefab(const std::string& name) {
  const std::unique_ptr<GameObject> root = World::NewRoot();
  SceneBuilder builder(*root, nullptr);
  // A prefab on its own has no scene for its paths to lead into, and its required fields may be
  // left for the place that uses it.
  builder.AllowGaps();
  builder.AddPrefab(name, DataNode{});
  LinkAndReport(builder);
}

}  // namespace

void SceneManager::LoadScene(std::string_view name) { Get().Request(name, true); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Get().Request(name, false);
}

bool SceneManager::Exists(std::string_view name) {
  return AssetStore::Get().Find(kScenes, name).has_value();
}

std::vector<std::string> SceneManager::SceneNames() { return AssetStore::Get().List(kScenes); }

Ref<GameObject> SceneManager::AddObjects(const std::string& yaml) {
  std::unique_ptr<GameObject> root;
  try {
    root = BuildScene(DataNode::Parse("objects:\n" + yaml, "added objects"));
  } catch (const DataError& error) {
    Log::LoadError(error.what());
  }
  if (!root || root->transform().childCount() == 0) return {};

  const Ref<GameObject> first = root->transform().GetChild(0).gameObject();
  // Each SetParent takes the front child out of this root, so index 0 is the next one until none
  // are left.
  while (root->transform().childCount() > 0)
    root->transform().GetChild(0).SetParent(nullptr, false);
  return first;
}

int SceneManager::CheckAssets() {
  // The log keeps a running total, so the result is a difference: 2 before and 5 after gives 3.
  const int errorsBefore = Log::loadErrorCount();
  for (const std::string& name : AssetStore::Get().List(PrefabLibrary::kPrefabs)) CheckPrefab(name);
  for (const std::string& name : SceneNames()) {
    if (const std::unique_ptr<DataNode> source = ReadScene(name)) BuildScene(*source);
  }
  return Log::loadErrorCount() - errorsBefore;
}

std::shared_ptr<AsyncOperation> SceneManager::Request(std::string_view name, bool direct) {
  Cancel();
  pending_ = std::make_unique<Load>(Load{std::string(name), direct});
  return pending_->operation;
}

// Whoever still holds the operation may be waiting for isDone, so both flags are set before the
// load lets go of it.
void SceneManager::Cancel() {
  if (pending_) {
    pending_->operation->failed = true;
    pending_->operation->isDone = true;
  }
  pending_.reset();
}

// A background load takes one step per call: read, build, then activate once allowed. A direct one
// reads and builds in the same call.
void SceneManager::Advance() {
  if (!pending_) return;
  while (!pending_->root) {
    if (!Prepare(*pending_)) return Cancel();
    if (!pending_->direct) return;
  }
  if (pending_->operation->allowSceneActivation) Activate();
}

bool SceneManager::Prepare(Load& load) {
  if (!load.source) {
    load.source = ReadScene(load.name);
    load.operation->progress = kProgressWhenRead;
    return load.source != nullptr;
  }
  load.root = BuildScene(*load.source);
  load.operation->progress = kProgressWhenBuilt;
  return load.root != nullptr;
}

void SceneManager::Activate() {
  // Taken out first: the new scene may ask for another as it wakes.
  const std::unique_ptr<Load> load = std::move(pending_);
  // Set before ReplaceScene, so that code waking there already finds the new name.
  activeName_ = load->name;
  Clock::MarkSceneLoad();
  World::Get().ReplaceScene(std::move(load->root));
  load->operation->progress = 1.0f;
  load->operation->isDone = true;
  sceneLoaded_.Emit();
}

}  // namespace hedgelight
