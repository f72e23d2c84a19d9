#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/game_object.h"

namespace hedgelight {

/// Prefab files, parsed once, and the sleeping templates that are copied while the game runs.
class PrefabLibrary : public Service<PrefabLibrary> {
 public:
  static constexpr AssetKind kPrefabs{"prefabs", ".yaml"};

  /// Both throw a `DataError` when the prefab that `place` asks for is missing or broken.
  const DataNode& Source(std::string_view name, const DataNode& place);
  GameObject& Template(std::string_view name, const DataNode& place);

  void Clear() { templates_.clear(); }

 private:
  std::map<std::string, DataNode, std::less<>> sources_;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;  ///< Their roots.
};

}  // namespace hedgelight
