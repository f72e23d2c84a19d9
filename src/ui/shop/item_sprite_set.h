#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Sprite;

/// The pictures of the shop's items. It sits on the shop's object.
class ItemSpriteSet : public Component {
 public:
  std::vector<Asset<Sprite>> itemSprites;  ///< By catalogue index.

  static void Describe(TypeInfo<ItemSpriteSet>& type);
};

}  // namespace hedgelight
