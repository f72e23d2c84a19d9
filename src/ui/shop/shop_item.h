#pragma once

#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Image;
class Sprite;
class Text;

/// One item's card in the shop. Its object also has a button.
class ShopItem : public Component {
 public:
  Ref<Image> image;
  Ref<Text> nameText;
  Ref<Text> priceText;
  Ref<GameObject> pickedMark;  ///< Shown on the item that the buy button would buy.

  /// Without a sprite the card keeps its picture.
  void Setup(const Asset<Sprite>& sprite, std::string_view shownName, int newPrice);
  /// An owned item says so in place of its price, and earns the shop's achievement.
  void SetOwned(bool isOwned);

  int price() const { return price_; }
  bool owned() const { return owned_; }

  static void Describe(TypeInfo<ShopItem>& type);

  int catalogueIndex = 0;

 private:
  int price_ = 0;
  bool owned_ = false;
};

}  // namespace hedgelight
