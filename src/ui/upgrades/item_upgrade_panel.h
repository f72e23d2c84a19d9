#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

class ChargeAbility;
class Image;
class JsonView;
class Selectable;
class Text;
class Toggle;

/// The screen where item abilities are unlocked, equipped and upgraded. It works on the save text
/// and never writes the file. Its lists all go by item index.
class ItemUpgradePanel : public Component {
 public:
  Ref<Text> rankText;
  Ref<Text> pointsText;
  Ref<Text> nextRankText;
  Ref<Image> rankFill;  ///< Its parent is the whole bar, which the last rank hides.

  std::vector<Ref<Toggle>> itemToggles;  ///< The one that is on marks the selected item.
  std::vector<Ref<GameObject>> lockMarks;
  std::vector<Ref<GameObject>> itemPages;
  std::vector<Ref<GameObject>> equippedMarks;  ///< Optional, each. Marks the item equipped last.
  std::vector<Ref<ChargeAbility>> itemAbilities;

  Ref<Text> nameText, levelText;
  Ref<Text> valueLabel, valueNow, valueNext;
  Ref<Text> drainLabel, drainNow, drainNext;
  Ref<Text> chargeLabel, chargeNow, chargeNext;
  Ref<Selectable> upgradeButton;
  Ref<GameObject> equipButton;
  Ref<GameObject> equippedMark;

  /// Shows the rank and the way to the next one, then refreshes.
  void Show();
  /// Redraws the selected item, the points and the list, then takes the selection from the toggles.
  void Refresh();
  /// Makes both of the save's item arrays long enough to hold this item.
  static void EnsureItemSlots(int item);
  /// Does not redraw.
  static void Unlock(int item);
  void Equip();
  void Upgrade();
  /// A developer's aid: asks for far more levels than any budget covers.
  void MaxOutSelected();

  static void Describe(TypeInfo<ItemUpgradePanel>& type);
  void Start() override { Show(); }
  /// Saves what was equipped and upgraded, as leaving would.
  void OnApplicationQuit() override;

  int selectedItem = 0;

 private:
  void ShowRank();
  void ShowSelectedItem(int level);
  void ShowSettings(int level);
  void ShowPoints(int points);
  void ShowLocks(const JsonView& states);
  void ReadSelection();
  void ShowEquipped(bool equipped);
  void StoreLevel(int level) const;
};

}  // namespace hedgelight
