#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"

namespace hedgelight {

/// A JSON file as plain text, named from the top of the assets: "tables/ranks".
struct TextAsset {
  static constexpr AssetKind kAsset{"", ".json"};

  static std::shared_ptr<TextAsset> Load(const AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.name, file.ReadAll()});
  }

  std::string name;
  std::string text;
};

}  // namespace hedgelight
