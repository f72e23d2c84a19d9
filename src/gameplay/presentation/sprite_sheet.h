#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

class Sprite;

/// The frames of one animation: a file in assets/sheets, or written in place.
struct SpriteSheet {
  static constexpr AssetKind kAsset{"sheets", ".yaml"};

  std::vector<Asset<Sprite>> frames;
  bool reverse = false;
  int orderOffset = 0;      ///< Larger is further back.
  float duration = 1.0f;    ///< Seconds for one pass.
  bool fixedOrder = false;  ///< The order is `-orderOffset`, wherever the sprite is.

  static void Describe(TypeInfo<SpriteSheet>& type);
};

}  // namespace hedgelight
