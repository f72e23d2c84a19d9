#pragma once

#include <span>
#include <vector>

#include "core/json/json_node.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class Selectable;
class ShopItem;
class Sprite;
class Text;
struct TextAsset;

/// Sells the catalogue's items for points. Purchases gather in a tree of the shop's own, and reach
/// the save when it closes.
class ShopMenu : public Component {
 public:
  static constexpr int kNoSelection = -1;

  Asset<TextAsset> catalogue;  ///< See CatalogueKey.
  Ref<ShopItem> itemPrefab;
  Ref<Transform> listParent;
  Ref<Text> balanceText;
  Ref<Selectable> buyButton;
  Event<> purchased;
  Event<> cannotBuy;  ///< The item is owned already, or too dear.
  Event<> closed;

  void BuySelected();
  /// Saves if something was bought.
  void Close();
  /// Writes the spent points and the owned items into the current save, and saves the game.
  void Save();

  /// Whether a list of owned ids, as the save has it, holds this catalogue index.
  static bool IsInList(int index, const JsonView& ownedIds);
  bool IsOwned(int index) const;
  bool CanAfford(const ShopItem& item) const;
  const Asset<Sprite>& PictureOf(int index) const;

  std::span<const Ref<ShopItem>> items() const { return items_; }
  int balance() const { return balance_; }
  /// The catalogue index that `BuySelected` would buy.
  int selection() const { return selection_; }

  static void Describe(TypeInfo<ShopMenu>& type);
  void OnEnable() override;
  void Start() override;
  /// Keeps what was bought, as leaving would.
  void OnApplicationQuit() override;

 private:
  void RefreshBalance();
  void BuildList();
  bool SpawnItem();
  void ShowItem(ShopItem& item, int price) const;
  void OnItemClicked(int index, const ShopItem& item);
  void SetSelection(int index);
  /// Checks neither the balance nor whether the item is owned; selecting it has.
  void Buy(int index, ShopItem& item);
  Routine FlashBalance();

  JsonNode tree_;
  std::vector<Ref<ShopItem>> items_;  ///< In catalogue order, without withdrawn entries.
  int selection_ = kNoSelection;
  int balance_ = 9999;
  bool dirty_ = false;
};

}  // namespace hedgelight
