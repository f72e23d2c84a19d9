/*
 * Draws the upgrade screen from the save and turns its buttons into edits of that save. Show draws
 * the rank and then calls Refresh, which recounts the points, pads the save's arrays, and only
 * then reads the values it displays. Equip, Upgrade and MaxOutSelected work on selectedItem, which
 * indexes the widget lists, the abilities and both saved arrays alike. Edits go through
 * GameManager::EditSave, and the panel itself calls SaveGame only when the application quits.
 */
#include "ui/upgrades/item_upgrade_panel.h"

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_arrays.h"
#include "core/save/save_keys.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/dialogue/dialogue_typewriter.h"
#include "ui/helpers/rank_line.h"

namespace hedgelight {
namespace {

constexpr std::string_view kNextRankKey = "upgrades.next_rank";
constexpr std::string_view kPointsKey = "upgrades.points";
constexpr std::string_view kMaximumKey = "upgrades.maximum";  ///< A line for each row.
constexpr std::string_view kDash = "–";
constexpr float kInstantDrainSeconds = 0.1f;
constexpr int kMaxedOutLevel = 999;

void ShowColumn(const ChargeLevelSettings& settings, Text& value, Text& drain, Text& charge) {
  const bool lasts = settings.drainSeconds > kInstantDrainSeconds;
  value.SetText(FormatForPlayer("{}", settings.value));
  drain.SetText(lasts ? FormatForPlayer("{}", settings.drainSeconds) : std::string(kDash));
  charge.SetText(FormatForPlayer("{}", settings.chargeSeconds));
}

}  // namespace

void ItemUpgradePanel::Describe(TypeInfo<ItemUpgradePanel>& type) {
  type.Required("rankText", &ItemUpgradePanel::rankText)
      .Required("pointsText", &ItemUpgradePanel::pointsText)
      .Required("nextRankText", &ItemUpgradePanel::nextRankText)
      .Required("rankFill", &ItemUpgradePanel::rankFill)
      .Required("itemToggles", &ItemUpgradePanel::itemToggles)
      .Required("lockMarks", &ItemUpgradePanel::lockMarks)
      .Required("itemPages", &ItemUpgradePanel::itemPages)
      .Required("equippedMarks", &ItemUpgradePanel::equippedMarks)
      .Required("itemAbilities", &ItemUpgradePanel::itemAbilities)
      .Required("nameText", &ItemUpgradePanel::nameText)
      .Required("levelText", &ItemUpgradePanel::levelText)
      .Required("valueLabel", &ItemUpgradePanel::valueLabel)
      .Required("valueNow", &ItemUpgradePanel::valueNow)
      .Required("valueNext", &ItemUpgradePanel::valueNext)
      .Required("drainLabel", &ItemUpgradePanel::drainLabel)
      .Required("drainNow", &ItemUpgradePanel::drainNow)
      .Required("drainNext", &ItemUpgradePanel::drainNext)
      .Required("chargeLabel", &ItemUpgradePanel::chargeLabel)
      .Required("chargeNow", &ItemUpgradePanel::chargeNow)
      .Required("chargeNext", &ItemUpgradePanel::chargeNext)
      .Required("upgradeButton", &ItemUpgradePanel::upgradeButton)
      .Required("equipButton", &ItemUpgradePanel::equipButton)
      .Required("equippedMark", &ItemUpgradePanel::equippedMark)
      .Hook("Show", &ItemUpgradePanel::Show)
      .Hook("Refresh", &ItemUpgradePanel::Refresh)
      .Hook("EnsureItemSlots", &ItemUpgradePanel::EnsureItemSlots)
      .Hook("Unlock", &ItemUpgradePanel::Unlock)
      .Hook("Equip", &ItemUpgradePanel::Equip)
      .Hook("Upgrade", &ItemUpgradePanel::Upgrade)
      .Hook("MaxOutSelected", &ItemUpgradePanel::MaxOutSelected);
}

void ItemUpgradePanel::Show() {
  ShowRank();
  Refresh();
}

void ItemUpgradePanel::OnApplicationQuit() { GameManager::SaveGame(); }

void ItemUpgradePanel::ShowRank() {
  const int rank = GameManager::CurrentRankIndex();  // Also gives a new save its total score.
  rankText->SetText(RankLine(rank));

  // Read after CurrentRankIndex, which may only just have put the total into the save.
  const int total = GameManager::ReadSave()[SaveKey::kTotalScore].AsInt();
  // The total at which this rank ends. The last rank has none, so zero here means there is nothing
  // to count towards.
  const int threshold = GameManager::Ranks()[rank][RankKey::kScore].AsInt();
  const bool hasNextRank = threshold > 0;
  nextRankText->gameObject().SetActive(hasNextRank);
  rankFill->transform().parent()->gameObject().SetActive(hasNextRank);
  // Leaving here also keeps a zero threshold out of the division below.
  if (!hasNextRank) return;
  // With a total of 300 and a threshold of 400, the line gets 100 as what is left and the bar is
  // 0.75 full.
  nextRankText->SetText(
      LocalizationTable::FormatLine(kNextRankKey, std::int64_t{threshold} - total));
  rankFill->SetFillAmount(static_cast<float>(total) / static_cast<float>(threshold));
}

void ItemUpgradePanel::Refresh() {
  // The points come first, since counting them takes back levels that the rank does not cover.
  ShowPoints(GameManager::ValidateUpgradePoints());
  // Pads the arrays before they are indexed below. The save is read after this and the count
  // above, since both can change it.
  EnsureItemSlots(selectedItem);
  const JsonView save = GameManager::ReadSave();
  const JsonView states = save[SaveKey::kItemStates];

  ShowSelectedItem(save[SaveKey::kItemUpgrades][selectedItem].AsInt());
  ShowLocks(states);
  ReadSelection();
  ShowEquipped(states[selectedItem].AsInt() >= ItemState::kEquipped);
}

// The item's text entry must hold four lines, in the order name, value, drain and charge.
void ItemUpgradePanel::ShowSelectedItem(int level) {
  const std::vector<std::string>& lines = LocalizationTable::GetLines(
      Format("item.{}{}", selectedItem, DialogueTypewriter::kEventSuffix));
  nameText->SetText(At(lines, 0));
  valueLabel->SetText(At(lines, 1));
  drainLabel->SetText(At(lines, 2));
  chargeLabel->SetText(At(lines, 3));
  levelText->SetText(RankLine(level));
  ShowSettings(level);

  // Pages are matched by object, not by index, so one page listed for several items stays shown
  // for each of them.
  const Ref<GameObject> shownPage = At(itemPages, selectedItem);
  for (const Ref<GameObject>& page : itemPages) page->SetActive(page == shownPage);
}

// Levels count from 0 and index the ability's settings directly, so the level must be below their
// count. With four entries, level 2 shows entries 2 and 3, and level 3 shows entry 3 beside the
// lines for the maximum.
void ItemUpgradePanel::ShowSettings(int level) {
  const std::vector<ChargeLevelSettings>& levels = At(itemAbilities, selectedItem)->levels;
  ShowColumn(At(levels, level), *valueNow, *drainNow, *chargeNow);
  if (level + 1 < std::ssize(levels)) {
    return ShowColumn(At(levels, level + 1), *valueNext, *drainNext, *chargeNext);
  }
  valueNext->SetText(LocalizationTable::GetLine(kMaximumKey, 0));
  drainNext->SetText(LocalizationTable::GetLine(kMaximumKey, 1));
  chargeNext->SetText(LocalizationTable::GetLine(kMaximumKey, 2));
}

void ItemUpgradePanel::ShowPoints(int points) {
  // Exactly the cost is enough. The button goes by points alone; an item at its highest level is
  // turned down in Upgrade.
  const bool affordable = points >= GameManager::kUpgradeCost;
  pointsText->SetText(Format("{} ({})", LocalizationTable::GetLine(kPointsKey), points));
  pointsText->color = affordable ? Color::white : Color::red;
  upgradeButton->interactable = affordable;
}

void ItemUpgradePanel::ShowLocks(const JsonView& states) {
  for (int item = 0; item < states.Count(); ++item) {
    if (item >= std::ssize(itemToggles)) {
      Log::Error("There are only {} item toggles, so none for item {}", itemToggles.size(), item);
      continue;
    }
    // Compared by order, so an equipped item counts as unlocked too, given that kEquipped ranks
    // above kUnlocked.
    const bool unlocked = states[item].AsInt() >= ItemState::kUnlocked;
    At(itemToggles, item)->gameObject().SetActive(unlocked);
    At(lockMarks, item)->SetActive(!unlocked);
  }
}

// The first toggle that is on wins. With none on, the former selection stays.
void ItemUpgradePanel::ReadSelection() {
  for (int item = 0; item < std::ssize(itemToggles); ++item) {
    if (!At(itemToggles, item)->isOn()) continue;
    selectedItem = item;
    return;
  }
}

void ItemUpgradePanel::ShowEquipped(bool equipped) {
  equipButton->SetActive(!equipped);
  equippedMark->SetActive(equipped);
}

void ItemUpgradePanel::EnsureItemSlots(int item) {
  GameManager::EditSave([item](const JsonNode& save) {
    PaddedArray(save, SaveKey::kItemUpgrades, item + 1);
    PaddedArray(save, SaveKey::kItemStates, item + 1);
  });
}

void ItemUpgradePanel::Unlock(int item) {
  EnsureItemSlots(item);
  GameManager::EditSave([item](const JsonNode& save) {
    const JsonNode states = save[SaveKey::kItemStates];
    // Only a locked item changes, so unlocking an equipped one does not take it off.
    if (states[item].AsInt() == ItemState::kLocked) states.Set(item, ItemState::kUnlocked);
  });
}

void ItemUpgradePanel::Equip() {
  EnsureItemSlots(selectedItem);
  GameManager::EditSave([this](const JsonNode& save) {
    save[SaveKey::kItemStates].Set(selectedItem, ItemState::kEquipped);
  });
  ShowEquipped(true);
  // Only the marks of the others are cleared. Their saved states are left alone, so several items
  // can be equipped at a time.
  for (const Ref<GameObject>& mark : equippedMarks) {
    if (mark) mark->SetActive(false);
  }
  if (const Ref<GameObject> mark = At(equippedMarks, selectedItem)) mark->SetActive(true);
}

void ItemUpgradePanel::Upgrade() {
  Log::Warning("An upgrade of item {} is asked for", selectedItem);
  EnsureItemSlots(selectedItem);
  if (GameManager::ValidateUpgradePoints() < GameManager::kUpgradeCost) {
    return Log::Error("There are not enough points for an upgrade");
  }
  // Read after the validation above, which may have lowered this level.
  const int level = GameManager::ReadSave()[SaveKey::kItemUpgrades][selectedItem].AsInt();
  Log::Warning("The item is at level {}", level);
  if (level >= GameManager::kHighestUpgrade) {
    return Log::Error("The item has reached its highest level");
  }

  // No points are deducted here: Refresh has them counted again with the new level in the save.
  StoreLevel(level + 1);
  Log::Warning("The item is now at level {}", level + 1);
  Refresh();
  Log::Warning("The upgrade is done");
}

void ItemUpgradePanel::MaxOutSelected() {
  Log::Warning("Maxing out item {}", selectedItem);
  EnsureItemSlots(selectedItem);
  // ShowSettings looks entries up by level, so this value has to be taken back by validation
  // before anything is drawn from it.
  StoreLevel(kMaxedOutLevel);
  GameManager::ValidateUpgradePoints();
  Refresh();
}

// Neither pads the array nor checks the level, so callers run EnsureItemSlots first and answer for
// the range.
void ItemUpgradePanel::StoreLevel(int level) const {
  GameManager::EditSave(
      [&](const JsonNode& save) { save[SaveKey::kItemUpgrades].Set(selectedItem, level); });
}

}  // namespace hedgelight
