/*
 * Moves outfits between the save, a parsed tree and the carousels. Open reads the save into the
 * tree, builds the two lists of choices from the catalogue, hands them to the carousels and shows
 * what is worn. Stepping a carousel leaves the tree alone; WriteAccessories and WriteSpecial copy
 * the choices into it, Save passes on its two outfit keys, and Refresh shows it on the hero. Apply
 * runs these in that order.
 */
#include "ui/wardrobe/customization_menu.h"

#include <algorithm>

#include "core/language/localization_table.h"
#include "core/save/save_keys.h"
#include "core/save/save_own_keys.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/type_info.h"
#include "gameplay/presentation/spawned_instance_slot.h"
#include "ui/shop/catalogue_keys.h"
#include "ui/shop/shop_menu.h"
#include "ui/wardrobe/option_carousel.h"
#include "ui/wardrobe/prefab_spawner.h"

namespace hedgelight {
namespace {

/// The catalogue index of the item that the first of the special extras belongs to.
constexpr int kFirstExtraId = 26;

// Truncates towards zero, so only a full deflection counts: 0.9 gives 0, and -1 gives -1.
int HorizontalStep() { return Mathf::TruncateToInt(Input::GetAxis("Horizontal")); }

// Null if no item has the id. The pointer goes into the vector, so it must not be kept past the
// next BuildLists. The none entry has the id -1, so an empty slot finds that entry rather than
// null.
const CustomizationItem* FindItem(const std::vector<CustomizationItem>& items, int id) {
  const auto found = std::ranges::find(items, id, &CustomizationItem::id);
  return found == items.end() ? nullptr : &*found;
}

void ShowChoice(OptionCarousel& carousel, const CustomizationItem& item) {
  carousel.SetValue(item.listIndex, item.name);
  carousel.SetSprite(item.sprite);
}

}  // namespace

void CustomizationMenu::Describe(TypeInfo<CustomizationMenu>& type) {
  type.Required("shop", &CustomizationMenu::shop)
      .Required("noneSprite", &CustomizationMenu::noneSprite)
      .Field("showAllItems", &CustomizationMenu::showAllItems)
      .Required("carousels", &CustomizationMenu::carousels)
      .Required("previewSpawner", &CustomizationMenu::previewSpawner)
      .Required("accessorySlots", &CustomizationMenu::accessorySlots)
      .Required("specialExtras", &CustomizationMenu::specialExtras)
      .Field("changed", &CustomizationMenu::changed)
      .Field("applied", &CustomizationMenu::applied)
      .Field("currentCarousel", &CustomizationMenu::currentCarousel)
      .Hook("Apply", &CustomizationMenu::Apply)
      .Hook("Refresh", &CustomizationMenu::Refresh)
      .Hook("WriteAccessories", &CustomizationMenu::WriteAccessories)
      .Hook("WriteSpecial", &CustomizationMenu::WriteSpecial)
      .Hook("Save", &CustomizationMenu::Save)
      .Hook("SaveSelection", &CustomizationMenu::SaveSelection);
}

void CustomizationMenu::OnEnable() {
  // The first time round, the carousels are not awake yet.
  if (started_) Open();
}

void CustomizationMenu::Start() {
  started_ = true;
  Open();
}

void CustomizationMenu::Open() {
  LoadOutfit();
  Refresh();
  carousels.front()->Focus();
  // A direction already held on opening becomes the starting value, so it does not step the
  // carousel.
  lastAxis_ = HorizontalStep();
}

void CustomizationMenu::Update() {
  if (!currentCarousel) return;
  const int axis = HorizontalStep();
  // Steps once for each push: readings of 0, 1, 1, 0 step only at the first 1. A swing straight
  // from 1 to -1 steps as well.
  if (std::exchange(lastAxis_, axis) == axis || axis == 0) return;
  currentCarousel->SelectArrow(axis);
  currentCarousel->Change(axis);
}

void CustomizationMenu::LoadOutfit() {
  // Parsing anew drops whatever the tree held that was not saved. It comes first because
  // BuildLists reads the owned items from the tree.
  tree_ = GameManager::ParseSave();
  BuildLists();
  AttachLists();
}

void CustomizationMenu::BuildLists() {
  const CustomizationItem none{LocalizationTable::GetLine("wardrobe.none"),
                               CustomizationItem::kNone, 0, noneSprite};
  // Starts both lists over with the none entry at index 0, so neither is empty afterwards and
  // front() is that entry.
  accessoryItems_ = specialItems_ = {none};

  const JsonView owned = tree_[SaveKey::kShopItems];
  const JsonView entries = Json::Parse(shop->catalogue->text);
  for (int id = 0; id < entries.Count(); ++id) {
    // Skipped entries do not shift the ids, since an id is the position in the whole catalogue and
    // not in the list.
    if (entries[id][CatalogueKey::kName].Text().empty()) continue;
    if (!showAllItems && !ShopMenu::IsInList(id, owned)) continue;
    const std::string type = entries[id][CatalogueKey::kType].Value();
    if (type != ItemType::kAccessory && type != ItemType::kSpecial) continue;

    auto& list = type == ItemType::kSpecial ? specialItems_ : accessoryItems_;
    // The size before the push is the new item's place: the first real choice gets 1, after none
    // at 0.
    list.push_back({LocalizationTable::GetLine(kItemNamesKey, id), id,
                    static_cast<int>(list.size()), shop->PictureOf(id)});
  }
}

void CustomizationMenu::AttachLists() {
  AttachListsOnly();
  ShowAccessoryCarousels();
  ShowSpecialCarousel();
}

void CustomizationMenu::AttachListsOnly() {
  for (const Ref<OptionCarousel>& carousel : carousels) {
    carousel->items = carousel == &specialCarousel() ? specialItems_ : accessoryItems_;
    carousel->owner = this;
  }
}

void CustomizationMenu::ShowAccessoryCarousels() {
  const JsonNode worn = tree_[SaveKey::kAccessories].AsArray();
  for (int slot = 0; slot < kAccessorySlotCount; ++slot) {
    const int id = worn.CountsAsNull() ? CustomizationItem::kNone : worn[slot].AsInt();
    const CustomizationItem* item = FindItem(accessoryItems_, id);
    // A worn item that is not on offer shows as none.
    ShowChoice(*At(carousels, slot), item ? *item : accessoryItems_.front());
  }
}

void CustomizationMenu::ShowSpecialCarousel() {
  const CustomizationItem* item = FindWornSpecial();
  // Without the worn item on offer the carousel stays put, though the list may have shrunk.
  const int kept =
      Mathf::Min(specialCarousel().index(), static_cast<int>(specialItems_.size()) - 1);
  // For example, a carousel at 2 whose list now has two entries shows entry 1.
  ShowChoice(specialCarousel(), item ? *item : At(specialItems_, kept));
}

void CustomizationMenu::Apply() {
  // Listeners run before the choices are written or saved.
  applied.Invoke();
  SaveSelection();
  Refresh();
}

void CustomizationMenu::SaveSelection() {
  WriteAccessories();
  WriteSpecial();
  Save();
}

void CustomizationMenu::WriteAccessories() {
  const JsonArray ids;
  for (int slot = 0; slot < kAccessorySlotCount; ++slot) {
    ids.Add(At(carousels, slot)->CurrentItem().id);
  }
  tree_.Set(SaveKey::kAccessories, ids);
}

void CustomizationMenu::WriteSpecial() {
  tree_.Set(SaveKey::kSpecialAccessory, specialCarousel().CurrentItem().id);
}

void CustomizationMenu::Save() {
  // The tree dates from when the menu last loaded, so only the wardrobe's own two keys are named
  // here; the rest of it may be out of date.
  SaveOwnKeys(tree_, {SaveKey::kAccessories, SaveKey::kSpecialAccessory});
}

void CustomizationMenu::Refresh() {
  // A hook may call this before Open has loaded anything.
  if (tree_.CountsAsNull()) LoadOutfit();
  RespawnAccessories();
  ShowSpecialExtras();
}

void CustomizationMenu::RespawnAccessories() {
  const JsonView worn = tree_[SaveKey::kAccessories].AsArray();
  for (int i = 0; i < Mathf::Min(worn.Count(), kAccessorySlotCount); ++i) {
    SpawnedInstanceSlot& slot = *At(accessorySlots, i);
    slot.DestroyInstance();
    if (const CustomizationItem* item = FindItem(accessoryItems_, worn[i].AsInt())) {
      slot.instance = previewSpawner->Spawn(item->id, slot.transform());
    }
  }
}

void CustomizationMenu::ShowSpecialExtras() {
  const CustomizationItem* item = FindWornSpecial();
  for (int i = 0; i < std::ssize(specialExtras); ++i) {
    // The extras follow the catalogue: id 26 shows the first, 27 the second, and the none entry
    // hides both.
    At(specialExtras, i)->SetActive(item && item->id == kFirstExtraId + i);
  }
}

OptionCarousel& CustomizationMenu::specialCarousel() const {
  // It comes right after the accessory slots, at index 4, so the list needs five carousels.
  return *At(carousels, kAccessorySlotCount);
}

const CustomizationItem* CustomizationMenu::FindWornSpecial() const {
  return FindItem(specialItems_, tree_[SaveKey::kSpecialAccessory].AsInt());
}

}  // namespace hedgelight
