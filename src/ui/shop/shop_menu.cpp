/*
 * Builds a card for each catalogue entry on sale and runs the purchase from click to save.
 * OnEnable parses the save into `tree_`, and balance and ownership are then read from that tree. A
 * click on an affordable card sets the selection, BuySelected hands it to Buy, and Buy changes the
 * tree and marks it dirty. Close or quitting then writes it out. Cards are tied to names, pictures
 * and saved ids by catalogue index, not by their place in `items_`.
 */
#include "ui/shop/shop_menu.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_arrays.h"
#include "core/save/save_keys.h"
#include "core/save/save_own_keys.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/helpers/screen_entries.h"
#include "ui/shop/catalogue_keys.h"
#include "ui/shop/item_sprite_set.h"
#include "ui/shop/shop_item.h"

namespace hedgelight {
namespace {

constexpr float kFlashSeconds = 2.0f;

/// Saves hold these, so their form must never change.
std::string OwnedId(int index) { return Format("item_{:02}", index); }

}  // namespace

void ShopMenu::Describe(TypeInfo<ShopMenu>& type) {
  type.Field("catalogue", &ShopMenu::catalogue)
      .Required("itemPrefab", &ShopMenu::itemPrefab)
      .Required("listParent", &ShopMenu::listParent)
      .Required("balanceText", &ShopMenu::balanceText)
      .Required("buyButton", &ShopMenu::buyButton)
      .Field("purchased", &ShopMenu::purchased)
      .Field("cannotBuy", &ShopMenu::cannotBuy)
      .Field("closed", &ShopMenu::closed)
      .Hook("BuySelected", &ShopMenu::BuySelected)
      .Hook("Close", &ShopMenu::Close)
      .Hook("Save", &ShopMenu::Save);
}

// The tree is parsed first, since the balance and the cards are read from it. On the first visit
// `items_` is still empty, and Start builds the cards afterwards.
void ShopMenu::OnEnable() {
  tree_ = GameManager::ParseSave();
  SetSelection(kNoSelection);
  RefreshBalance();
  // Since the last visit, a flash may have been cut short and the language changed.
  balanceText->color = Color::white;
  // The price comes from the card itself, so the catalogue need not be parsed again.
  for (const Ref<ShopItem>& item : items_) ShowItem(*item, item->price());
  SelectFirstEntry(items_);
}

void ShopMenu::Start() {
  RefreshBalance();
  BuildList();
}

void ShopMenu::RefreshBalance() {
  // In doubles, which no edited save can overflow.
  const double total = tree_[SaveKey::kTotalScore].AsInt();
  // The balance is derived, not stored: 500 earned and 120 spent leave 380.
  balance_ = Mathf::TruncateToInt(total - tree_[SaveKey::kSpentPoints].AsInt());
  balanceText->SetText(PrintNumber(balance_));
}

void ShopMenu::BuildList() {
  if (!catalogue) return;
  const JsonView entries = Json::Parse(catalogue->text);
  if (entries.Count() == 0) return;
  const auto nameCount = std::ssize(LocalizationTable::GetLines(kItemNamesKey));
  // Names are found by index, so a differing count could put names on the wrong items. The list
  // then stays empty.
  if (entries.Count() != nameCount) {
    return Log::Error("The catalogue has {} entries, but {} are named", entries.Count(), nameCount);
  }

  for (int index = 0; index < entries.Count(); ++index) {
    // A withdrawn entry gets no card but still uses up its index: with the second of three
    // withdrawn, the cards carry 0 and 2.
    if (entries[index][CatalogueKey::kName].Text().empty() || !SpawnItem()) continue;
    const Ref<ShopItem> item = items_.back();
    item->catalogueIndex = index;
    ShowItem(*item, entries[index][CatalogueKey::kPrice].AsInt());
    item->GetComponent<Button>()->onClick.AddListener(
        this, [this, index, item] { OnItemClicked(index, *item); });
  }
  SelectFirstEntry(items_);
}

bool ShopMenu::SpawnItem() {
  if (!itemPrefab) return false;
  items_.push_back(Instantiate(*itemPrefab, listParent.get()));
  items_.back()->gameObject().SetActive(true);
  return true;
}

void ShopMenu::ShowItem(ShopItem& item, int price) const {
  const int index = item.catalogueIndex;
  item.Setup(PictureOf(index), LocalizationTable::GetLine(kItemNamesKey, index), price);
  item.SetOwned(IsOwned(index));
}

// Indexed by catalogue position, so withdrawn entries need a slot too, or later pictures would
// shift.
const Asset<Sprite>& ShopMenu::PictureOf(int index) const {
  return At(GetComponent<ItemSpriteSet>()->itemSprites, index);
}

// Compares whole ids, padded to two digits: index 7 looks for "item_07", and "item_7" would not
// match.
bool ShopMenu::IsInList(int index, const JsonView& ownedIds) {
  const std::string wanted = OwnedId(index);
  for (const JsonView id : ownedIds) {
    if (id.Text() == wanted) return true;
  }
  return false;
}

bool ShopMenu::IsOwned(int index) const {
  return IsInList(index, tree_[SaveKey::kShopItems].AsArray());
}

bool ShopMenu::CanAfford(const ShopItem& item) const { return balance_ >= item.price(); }

// An owned item leaves the selection as it was, while one too dear clears it. FlashBalance raises
// `cannotBuy` for the second case.
void ShopMenu::OnItemClicked(int index, const ShopItem& item) {
  if (item.owned()) {
    cannotBuy.Invoke();
  } else if (CanAfford(item)) {
    SetSelection(index);
    buyButton->Select();  // Saves keys and pads the long way there.
  } else {
    SetSelection(kNoSelection);
    // Ends a flash still running, or two would write the colour in turn.
    StopAllCoroutines();
    StartCoroutine(FlashBalance());
  }
}

void ShopMenu::SetSelection(int index) {
  selection_ = index;
  buyButton->interactable = index != kNoSelection;
  for (const Ref<ShopItem>& item : items_) {
    item->pickedMark->SetActive(item->catalogueIndex == index);
  }
}

void ShopMenu::BuySelected() {
  const auto found = std::ranges::find_if(
      items_, [this](const Ref<ShopItem>& item) { return item->catalogueIndex == selection_; });
  // With nothing selected no card matches -1, so the call does nothing.
  if (found == items_.end()) return;
  ShopItem& item = **found;
  Buy(selection_, item);
  // Clearing the selection keeps a second press from buying the item again. It also disables the
  // buy button, so focus returns to the card.
  SetSelection(kNoSelection);
  item.GetComponent<Button>()->Select();
}

void ShopMenu::Buy(int index, ShopItem& item) {
  // Only the spent points grow; the total score stays. With 500 earned, 120 spent and a price of
  // 80, spent becomes 200 and RefreshBalance, which must come after, shows 300.
  tree_.Set(SaveKey::kSpentPoints, tree_[SaveKey::kSpentPoints].AsInt() + item.price());
  PaddedArray(tree_, SaveKey::kShopItems, 0).Add(OwnedId(index));
  RefreshBalance();
  dirty_ = true;
  item.SetOwned(true);
  purchased.Invoke();
}

Routine ShopMenu::FlashBalance() {
  cannotBuy.Invoke();
  for (float faded = 0; faded < 1;) {
    // Frames of half a second add 0.25 each, so the fade ends after four.
    faded += Time::deltaTime() / kFlashSeconds;
    balanceText->color = Color::Lerp(Color::red, Color::white, faded);
    co_await WaitForNextFrame{};
  }
  balanceText->color = Color::white;
}

void ShopMenu::Close() {
  closed.Invoke();
  if (dirty_) Save();
  // Cleared so that quitting later does not save the same purchases again.
  dirty_ = false;
}

void ShopMenu::OnApplicationQuit() {
  if (std::exchange(dirty_, false)) Save();
}

// Names just the two keys the shop changes, as the rest of `tree_` may be older than the current
// save.
void ShopMenu::Save() { SaveOwnKeys(tree_, {SaveKey::kSpentPoints, SaveKey::kShopItems}); }

}  // namespace hedgelight
