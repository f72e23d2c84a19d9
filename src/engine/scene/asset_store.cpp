/*
 * Turns asset names into files and caches what loaders make of them. Find splits a name such as
 * "hero/walk#3" into file and fragment and tries the folders in order; Load asks the cache first,
 * then Find, then the loader.
 */
#include "engine/scene/asset_store.h"

#include <set>

#include "engine/host/files.h"
#include "engine/host/format.h"

namespace hedgelight {

std::string AssetFile::ReadAll() const {
  std::optional<std::string> content = Files::ReadAll(path);
  // The file was there when it was found but may be gone or locked by now. Fail throws, so content
  // is set below.
  if (!content) Fail("can't be read");
  return *std::move(content);
}

void AssetFile::Fail(std::string problem) const { throw DataError(shownPath, std::move(problem)); }

std::string AssetStore::ShownPath(AssetKind kind, std::string_view name) {
  return Format("{}{}{}{}", kind.folder, kind.folder.empty() ? "" : "/",
                name.substr(0, name.find('#')), kind.extension);
}

std::optional<AssetFile> AssetStore::Find(AssetKind kind, std::string_view name) const {
  // Refuses two dots anywhere, even inside a plain name such as "a..b".
  if (name.find("..") != std::string_view::npos) return std::nullopt;
  AssetFile file;
  file.name = name.substr(0, name.find('#'));
  // For "hero/walk#3" the name takes 9 characters, and the fragment starts after the '#', at 10.
  // Without a '#' the sizes are equal and the fragment stays empty.
  if (file.name.size() < name.size()) file.fragment = name.substr(file.name.size() + 1);
  file.shownPath = ShownPath(kind, name);
  for (const std::string& folder : folders_) {
    file.path = folder + "/" + file.shownPath;
    if (Files::Exists(file.path)) return file;
  }
  return std::nullopt;
}

std::vector<std::string> AssetStore::List(AssetKind kind) const {
  // The set sorts the names and merges those found in more than one folder.
  std::set<std::string> names;
  for (const std::string& folder : folders_) {
    for (const std::string& file : Files::ListRecursive(Format("{}/{}", folder, kind.folder))) {
      if (!file.ends_with(kind.extension)) continue;
      names.insert(file.substr(0, file.size() - kind.extension.size()));
    }
  }
  return {names.begin(), names.end()};
}

// The cache key includes the fragment, so "hero/walk#1" and "hero/walk#2" are loaded separately.
// Missing files and loaders that throw leave no entry, so the next request tries again.
std::shared_ptr<void> AssetStore::Load(const Resources::Loader& loader, std::string_view name) {
  ByName& assets = loaded_[loader.type];
  if (const auto found = assets.find(name); found != assets.end()) return found->second;
  const std::optional<AssetFile> file = Find(loader.kind, name);
  if (!file) return nullptr;
  std::shared_ptr<void> asset = loader.load(*file);
  return assets[std::string(name)] = std::move(asset);
}

}  // namespace hedgelight
