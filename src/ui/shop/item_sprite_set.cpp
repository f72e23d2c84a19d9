/*
 * Registers the picture list under its field name, marked as required, for ItemSpriteSet.
 */
#include "ui/shop/item_sprite_set.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void ItemSpriteSet::Describe(TypeInfo<ItemSpriteSet>& type) {
  type.Required("itemSprites", &ItemSpriteSet::itemSprites);
}

}  // namespace hedgelight
