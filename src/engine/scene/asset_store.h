#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/host/service.h"
#include "engine/scene/resources.h"

namespace hedgelight {

/// Finds asset files and keeps what has been read from them for the rest of the run.
class AssetStore : public Service<AssetStore> {
 public:
  /// A file in an earlier folder hides one of the same name in a later folder.
  explicit AssetStore(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  /// No name leads out of the asset folders.
  std::optional<AssetFile> Find(AssetKind kind, std::string_view name) const;
  /// The names of all assets of a kind, sorted.
  std::vector<std::string> List(AssetKind kind) const;

  /// Null when there is no such file. Throws a `DataError` when it is broken.
  std::shared_ptr<void> Load(const Resources::Loader& loader, std::string_view name);

  void Clear() { loaded_.clear(); }

  static std::string ShownPath(AssetKind kind, std::string_view name);

 private:
  using ByName = std::map<std::string, std::shared_ptr<void>, std::less<>>;

  std::vector<std::string> folders_;
  std::map<std::type_index, ByName> loaded_;
};

}  // namespace hedgelight
