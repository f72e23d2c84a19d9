/*
 * Fills one shop card and remembers its price and ownership for the shop to ask. Setup comes
 * before SetOwned, because it writes the price into the text that SetOwned then replaces for an
 * owned item.
 */
#include "ui/shop/shop_item.h"

#include "core/achievements/achievement_manager.h"
#include "core/language/localization_table.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void ShopItem::Describe(TypeInfo<ShopItem>& type) {
  type.Required("image", &ShopItem::image)
      .Required("nameText", &ShopItem::nameText)
      .Required("priceText", &ShopItem::priceText)
      .Required("pickedMark", &ShopItem::pickedMark);
}

void ShopItem::Setup(const Asset<Sprite>& sprite, std::string_view shownName, int newPrice) {
  if (sprite) image->sprite = sprite;
  nameText->SetText(shownName);
  priceText->SetText(PrintNumber(newPrice));
  price_ = newPrice;
}

void ShopItem::SetOwned(bool isOwned) {
  owned_ = isOwned;
  // An item not owned keeps the price text from Setup.
  if (!owned_) return;
  priceText->SetText(LocalizationTable::GetLine("shop.owned"));
  priceText->color = Color::yellow;
  AchievementManager::Unlock(AchievementId::ShopPurchase);
}

}  // namespace hedgelight
