/*
 * Moves a charge between 0 and 1: it fills at rest, allows use once full and drains while active.
 * Update calls OnFull and OnDepleted at the two ends, and Use leads through CanActivate and
 * Trigger to the subclass's Activate. The flag for readiness stays set during the drain and is
 * cleared only on depletion, so the active flag is what blocks a second use.
 */
#include "gameplay/abilities/charge_ability.h"

#include "core/game_manager.h"
#include "core/save/save_arrays.h"
#include "core/save/save_keys.h"
#include "engine/graphics/sprite.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void ChargeLevelSettings::Describe(TypeInfo<ChargeLevelSettings>& type) {
  type.Field("chargeSeconds", &ChargeLevelSettings::chargeSeconds)
      .Field("drainSeconds", &ChargeLevelSettings::drainSeconds)
      .Field("value", &ChargeLevelSettings::value);
}

void ChargeLevelTable::Describe(TypeInfo<ChargeLevelTable>& type) {
  type.Required("levels", &ChargeLevelTable::levels);
}

void ChargeAbility::Describe(TypeInfo<ChargeAbility>& type) {
  type.Field("icon", &ChargeAbility::icon)
      .Field("itemIndex", &ChargeAbility::itemIndex)
      .Property("table", &ChargeAbility::table_, &ChargeAbility::SetTable)
      .Required("levels", &ChargeAbility::levels)
      .Field("onActivated", &ChargeAbility::onActivated)
      .Field("onDepleted", &ChargeAbility::onDepleted)
      .Field("onReady", &ChargeAbility::onReady)
      .Field("onRefused", &ChargeAbility::onRefused)
      .Hook("Use", &ChargeAbility::Use)
      .Hook("Refill", &ChargeAbility::Refill)
      .Hook("Cancel", &ChargeAbility::Cancel);
}

void ChargeAbility::SetTable(Asset<ChargeLevelTable> table) {
  table_ = std::move(table);
  // An empty table leaves the levels that were set directly.
  if (table_) levels = table_->levels;
}

void ChargeAbility::Start() {
  if (!GameManager::Instance || GameManager::EquippedItemCount() == 0) return;
  ReadLevel();
  // A new ability starts full, and its first active Update then announces that it is ready.
  if (charge <= 0.0f) Refill();
}

void ChargeAbility::ReadLevel() {
  if (GameManager::ReadSave()[SaveKey::kItemUpgrades].Count() == 0) {
    GameManager::EditSave([](JsonNode save) { PaddedArray(save, SaveKey::kItemUpgrades, 1); });
  }
  level = GameManager::ReadSave()[SaveKey::kItemUpgrades][itemIndex].AsInt();
}

void ChargeAbility::Update() {
  if (!GameManager::IsGameplayActive()) return;
  if (active) {
    // A fraction of the whole per frame: with 5 drain seconds, a frame of 0.1 seconds takes 0.02.
    charge -= Time::deltaTime() / settings().drainSeconds;
    if (charge < 0.0f) OnDepleted();
  } else if (charge < 1.0f) {
    charge += Time::deltaTime() / settings().chargeSeconds;
  } else if (!ready) {
    // Reached in the frame after the charge fills up, once the clamp below has brought it to
    // exactly 1.
    OnFull();
  }
  charge = Mathf::Clamp01(charge);
}

void ChargeAbility::Use() {
  if (CanActivate()) {
    Log::Info("{} is used", name());
    return Trigger();
  }
  onRefused.Invoke();
  Log::Info("{} can't be used now", name());
}

bool ChargeAbility::CanActivate() const { return ready && !active && IsEquipped(); }

bool ChargeAbility::IsEquipped() const {
  return GameManager::ReadSave()[SaveKey::kItemStates][itemIndex].AsInt() >= ItemState::kEquipped;
}

void ChargeAbility::Trigger() {
  // Set before the event and the effect, so both already find the ability active.
  active = true;
  onActivated.Invoke();
  Activate();
}

void ChargeAbility::Refill() {
  // Readiness lasts through the drain, so a refill does nothing for an ability in use.
  if (!ready) charge = 1.0f;
}

void ChargeAbility::Cancel() {
  if (charge < 1.0f) OnDepleted();
}

void ChargeAbility::OnDepleted() {
  charge = 0.0f;
  ready = false;
  active = false;
  onDepleted.Invoke();
}

void ChargeAbility::OnFull() {
  ready = true;
  onReady.Invoke();
}

}  // namespace hedgelight
