/*
 * Clones the skin prefabs under a carousel, and turns the carousel's selection into a title, an
 * overlay, a lock look and tints on each update. The lists skins, clones_ and unlocked_ share one
 * index, and shownIndex_ holds that of the front skin. Start builds the clones and reads the
 * locks, which must happen before anything is shown. Choose acts on shownIndex_ and hands the
 * prefab, not the clone, to the game manager.
 */
#include "ui/skins/unlockable_selector.h"

#include "core/achievements/achievement_manager.h"
#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_keys.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "ui/helpers/carousel_selector.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

constexpr Vector3 kOverlayPosition{0, 2.5f, 0};
constexpr float kRestingTurns = 0.01f;
constexpr Color kBystanderTint{0.5f, 0.5f, 0.5f, 1};

/// Other screens pad the array with zeros, so its length says nothing.
int CountClearedLevels() {
  int count = 0;
  // Adds one for each flag above zero, so 1, 0, 1, 0 counts as 2.
  for (const JsonView flag : GameManager::ReadSave()[SaveKey::kLevelsCleared])
    count += flag.AsInt() > 0;
  return count;
}

}  // namespace

void UnlockableSelector::Describe(TypeInfo<UnlockableSelector>& type) {
  type.Required("carousel", &UnlockableSelector::carousel)
      .Field("skins", &UnlockableSelector::skins)
      .Required("overlay", &UnlockableSelector::overlay)
      .Field("overlaySprites", &UnlockableSelector::overlaySprites)
      .Required("titleText", &UnlockableSelector::titleText)
      .Required("audioSource", &UnlockableSelector::audioSource)
      .Field("lockedClip", &UnlockableSelector::lockedClip)
      .Field("chosen", &UnlockableSelector::chosen)
      .Field("lockedLook", &UnlockableSelector::lockedLook)
      .Field("refused", &UnlockableSelector::refused)
      .Hook("Step", &UnlockableSelector::Step)
      .Hook("Choose", &UnlockableSelector::Choose)
      .Hook("ClearChoice", &UnlockableSelector::ClearChoice);
}

void UnlockableSelector::OnEnable() {
  // Until Start has built the clones there are no locks to refresh, and ShowSelection would index
  // empty lists.
  if (clones_.empty()) return;
  // A new game or another language may have come between two visits.
  ReadLocks();
  // Forced, because the same skin may still be in front while its title or its lock has changed.
  ShowSelection(true);
}

void UnlockableSelector::Start() {
  BuildClones();
  shownIndex_ = 0;
  overlay->SetEnabled(false);
  ShowSelection(true);
}

void UnlockableSelector::Update() {
  // With no clones the steps below would index empty lists, so the update ends here with a message
  // in the title.
  if (clones_.empty()) return titleText->SetText(LocalizationTable::GetLine("skins.none"));
  // Goes first, since it brings shownIndex_ up to date for the two calls that follow.
  ShowSelection(false);
  ShowLock();
  TintClones();
}

void UnlockableSelector::BuildClones() {
  for (const Ref<CharacterSkin>& skin : skins) {
    clones_.push_back(Instantiate(*skin, &carousel->transform()));
  }
  ReadLocks();
}

void UnlockableSelector::ReadLocks() {
  unlocked_.clear();
  // Each check goes through the save and logs a line for a locked skin, so the answers are kept
  // here and the per-frame code reads them through IsLocked.
  for (const Ref<CharacterSkin>& clone : clones_) unlocked_.push_back(IsUnlocked(*clone));
}

bool UnlockableSelector::IsUnlocked(const CharacterSkin& skin) {
  if (CountClearedLevels() < skin.requiredLevels) {
    Log::Error("{} is locked until {} levels are cleared", skin.displayName, skin.requiredLevels);
    return false;
  }
  // The requirement counts levels from one, while their indices start at zero: a value of 3 asks
  // for three cleared levels and, with requiresCompletion, for level index 2 to be complete.
  if (!skin.requiresCompletion || IsLevelComplete(skin.requiredLevels - 1)) return true;
  Log::Error("{} is locked until level {} is complete", skin.displayName, skin.requiredLevels);
  return false;
}

bool UnlockableSelector::IsLocked(int index) const {
  return !unlocked_.at(static_cast<std::size_t>(index));
}

void UnlockableSelector::Step(int step) { carousel->Step(step); }

void UnlockableSelector::ShowSelection(bool force) {
  if (skins.empty()) return;
  const int index = carousel->SelectionAmong(static_cast<int>(skins.size()));
  // std::exchange stores the new index and returns the old one, so ShowTitle and MoveOverlay
  // already see the new front skin. They run only on a change or when forced.
  if (std::exchange(shownIndex_, index) != index || force) {
    ShowTitle();
    MoveOverlay();
  }
  // Checked on each call, not just on a change, because the carousel may still be turning when the
  // selection switches.
  overlay->SetEnabled(overlay->sprite && carousel->restDistance < kRestingTurns);
}

void UnlockableSelector::ShowTitle() {
  const CharacterSkin& skin = *At(skins, shownIndex_);
  const std::vector<std::string>& name =
      LocalizationTable::GetLines("skins.name." + skin.displayName);
  if (name.empty()) Log::Warning("The skin {} has no title", skin.displayName);

  if (IsLocked(shownIndex_)) {
    const char* reason =
        skin.requiresCompletion ? "skins.requires_previous" : "skins.requires_count";
    titleText->SetText(LocalizationTable::FormatLine(reason, skin.requiredLevels));
  } else if (!name.empty()) {
    titleText->SetText(name.front());
  }
}

void UnlockableSelector::MoveOverlay() {
  Transform& place = overlay->transform();
  // As a child of the front clone, the overlay moves with it. Its local place is set anew so that
  // it hangs 2.5 units up, whichever clone carried it before.
  place.SetParent(&At(clones_, shownIndex_)->transform(), /*worldPositionStays=*/false);
  place.SetLocalPosition(kOverlayPosition);
  place.SetLocalRotation(Quaternion::identity);
  overlay->sprite = OverlaySprite(shownIndex_);
}

void UnlockableSelector::ShowLock() {
  if (lockedLook) lockedLook->SetActive(IsLocked(shownIndex_));
}

Asset<Sprite> UnlockableSelector::OverlaySprite(int index) const {
  // A skin beyond the end of the list gets null, which ShowSelection takes as a reason to keep the
  // overlay off.
  return index >= 0 && index < std::ssize(overlaySprites) ? At(overlaySprites, index) : nullptr;
}

void UnlockableSelector::TintClones() {
  for (int i = 0; i < std::ssize(clones_); ++i) {
    const Color lit = i == shownIndex_ ? Color::white : kBystanderTint;
    // The lock outranks the selection: a locked skin is black even in front, while unlocked ones
    // are white in front and half grey elsewhere.
    At(clones_, i)->currentPose->renderer->color = IsLocked(i) ? Color::black : lit;
  }
}

void UnlockableSelector::Choose() {
  if (!gameObject().activeSelf() || clones_.empty()) return;
  if (IsLocked(shownIndex_)) {
    audioSource->PlayOneShot(lockedClip);
    return refused.Invoke();
  }

  const Ref<CharacterSkin> skin = At(skins, shownIndex_);
  // The default skin clears the choice and unlocks no achievement, yet it still plays its clip and
  // fires the event below.
  if (skin->displayName == CharacterSkin::kDefaultName) {
    ClearChoice();
  } else {
    GameManager::Instance->chosenSkin = skin;
    AchievementManager::Unlock(AchievementId::SkinChosen);
  }
  audioSource->PlayOneShot(skin->chooseClip);
  chosen.Invoke();
}

void UnlockableSelector::ClearChoice() { GameManager::Instance->chosenSkin = nullptr; }

}  // namespace hedgelight
