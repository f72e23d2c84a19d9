/*
 * Keeps two caches by prefab name, parsed files and built templates, where a missing template is
 * built by a SceneBuilder that comes back to Source for the data.
 */
#include "engine/scene/prefab_library.h"

#include "engine/host/format.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace hedgelight {

const DataNode& PrefabLibrary::Source(std::string_view name, const DataNode& place) {
  if (const auto found = sources_.find(name); found != sources_.end()) return found->second;
  const std::optional<AssetFile> file = AssetStore::Get().Find(kPrefabs, name);
  if (!file) place.Fail(Format("there is no asset {}", AssetStore::ShownPath(kPrefabs, name)));
  return sources_.emplace(name, DataNode::Parse(file->ReadAll(), file->shownPath)).first->second;
}

GameObject& PrefabLibrary::Template(std::string_view name, const DataNode& place) {
  auto entry = templates_.find(name);
  if (entry == templates_.end()) {
    // Listed before it is linked, so that templates may refer to each other.
    entry = templates_.emplace(name, World::NewRoot()).first;
    // Linking may add further templates to the map; `entry` stays valid, as std::map insertions
    // leave iterators alone.
    SceneBuilder builder(*entry->second, nullptr);
    builder.AddPrefab(name, place);
    const std::vector<std::string> errors = builder.Link();
    if (!errors.empty()) {
      // Taken out again, so that the next request builds it anew instead of returning a broken
      // template.
      templates_.erase(entry);
      place.Fail(errors.front());
    }
  }
  // Child 0 is the object that AddPrefab created under the root.
  return entry->second->transform().GetChild(0).gameObject();
}

}  // namespace hedgelight
