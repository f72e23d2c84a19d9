#pragma once

#include <vector>

#include "core/json/json_node.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "ui/wardrobe/customization_item.h"

namespace hedgelight {

class OptionCarousel;
class PrefabSpawner;
class ShopMenu;
class SpawnedInstanceSlot;

/// The wardrobe: dresses the hero in what the shop has sold. Choices go from the carousels into a
/// tree of its own, which the preview shows, and from there into the save.
class CustomizationMenu : public Component {
 public:
  static constexpr int kAccessorySlotCount = 4;

  Ref<ShopMenu> shop;  ///< Has the catalogue and the pictures. It need not be shown.
  Asset<Sprite> noneSprite;
  bool showAllItems = false;                   ///< Owned or not.
  std::vector<Ref<OptionCarousel>> carousels;  ///< The accessory slots, then the special one.
  Ref<PrefabSpawner> previewSpawner;           ///< Its prefabs go by catalogue index.
  std::vector<Ref<SpawnedInstanceSlot>> accessorySlots;
  std::vector<Ref<GameObject>> specialExtras;  ///< One for each of the two special items.
  Event<> changed;                             ///< A carousel has moved.
  Event<> applied;

  /// Saves the carousels' choices and shows them on the hero.
  void Apply();
  /// Shows the tree on the hero.
  void Refresh();
  /// These two put the carousels' choices into the tree only.
  void WriteAccessories();
  void WriteSpecial();
  /// Writes the tree's outfit into the current save, and saves the game.
  void Save();
  void SaveSelection();

  static void Describe(TypeInfo<CustomizationMenu>& type);
  void OnEnable() override;
  void Start() override;
  void Update() override;

  Ref<OptionCarousel> currentCarousel;  ///< The one that left and right step, if any.

 private:
  void Open();
  void LoadOutfit();
  void BuildLists();
  void AttachLists();
  void AttachListsOnly();
  void ShowAccessoryCarousels();
  void ShowSpecialCarousel();
  void RespawnAccessories();
  void ShowSpecialExtras();
  OptionCarousel& specialCarousel() const;
  /// Null when the tree names one that is not on offer.
  const CustomizationItem* FindWornSpecial() const;

  JsonNode tree_;
  std::vector<CustomizationItem> accessoryItems_;
  std::vector<CustomizationItem> specialItems_;
  int lastAxis_ = 0;
  bool started_ = false;
};

}  // namespace hedgelight
