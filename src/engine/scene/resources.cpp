/*
 * Loads assets and prefab templates for two kinds of caller, those that want a failure logged and
 * a null result, and those that want it thrown at the place that asked.
 */
#include "engine/scene/resources.h"

#include "engine/host/application.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/data_node.h"
#include "engine/scene/load_context.h"
#include "engine/scene/prefab_library.h"

namespace hedgelight {

GameObject* Resources::LoadPrefab(std::string_view name) {
  try {
    // No file asks for this prefab, so an empty node serves as the place, and only the problem is
    // logged below.
    return &PrefabLibrary::Get().Template(name, DataNode{});
  } catch (const DataError& error) {
    Log::LoadError(error.problem());
    return nullptr;
  }
}

std::shared_ptr<void> Resources::LoadOrLog(const Loader& loader, std::string_view name) {
  try {
    return AssetStore::Get().Load(loader, name);
  } catch (const DataError& error) {
    Log::LoadError(error.what());
    return nullptr;
  }
}

std::shared_ptr<void> Resources::LoadOrThrow(const Loader& loader, std::string_view name,
                                             const DataNode& place) {
  std::shared_ptr<void> asset;
  try {
    asset = AssetStore::Get().Load(loader, name);
  } catch (const DataError& error) {
    place.Fail(error.what());
  }
  // Null means there is no such file. LoadOrLog passes that on in silence, but here it is an
  // error.
  if (!asset) place.Fail(Format("there is no asset {}", AssetStore::ShownPath(loader.kind, name)));
  return asset;
}

void Resources::ReadDescribed(const AssetFile& file, const TypeDescriptor& type, void* asset) {
  // The context has no start objects, so a reference to anything but a prefab fails.
  LoadContext context;
  type.ReadRecord(asset, DataNode::Parse(file.ReadAll(), file.shownPath), context);
}

void Resources::Defer(std::function<void()> work) { Application::Post(std::move(work)); }

}  // namespace hedgelight
