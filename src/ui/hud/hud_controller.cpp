/*
 * Refreshes the play screen each frame: the target counter, the side panel, two item slots and the
 * streak announcements. Streaks and scene hooks both end in `ShowNotice`, which restarts one
 * shared notice box, so a new notice replaces the last. Several methods go through `Instance`, set
 * in `Awake`, so a call on another controller still reaches the registered one.
 */
#include "ui/hud/hud_controller.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/input/key_bindings.h"
#include "core/language/localization_table.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/level/collect_target_group.h"
#include "gameplay/level/level_run.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr std::string_view kOpenParameter = GameManager::kBusyParameter;
constexpr std::string_view kStreakKey = "hud.streak";

void ShowItem(const HudItemSlot& slot, int itemIndex) {
  // `itemIndex` points into the player's item list. The slot's images are hidden while the item is
  // not equipped, but still receive its icon and charge.
  const ChargeAbility& item = *At(Player::Instance->items, itemIndex);
  const bool shown = item.IsEquipped();
  slot.fill->SetEnabled(shown);
  slot.icon->SetEnabled(shown);
  slot.fill->sprite = slot.icon->sprite = item.icon;
  slot.fill->SetFillAmount(item.charge);
}

}  // namespace

void HudItemSlot::Describe(TypeInfo<HudItemSlot>& type) {
  type.Required("fill", &HudItemSlot::fill).Required("icon", &HudItemSlot::icon);
}

void HudController::Describe(TypeInfo<HudController>& type) {
  type.Required("panelAnimator", &HudController::panelAnimator)
      .Field("panelOpen", &HudController::panelOpen)
      .Field("panelAudio", &HudController::panelAudio)
      .Field("panelClips", &HudController::panelClips)
      .Required("counterText", &HudController::counterText)
      .Required("counterObject", &HudController::counterObject)
      .Field("onNoticeDismissed", &HudController::onNoticeDismissed)
      .Field("streakThresholds", &HudController::streakThresholds)
      .Field("streakClips", &HudController::streakClips)
      .Required("noticeText", &HudController::noticeText)
      .Required("noticeAudio", &HudController::noticeAudio)
      .Field("onHudEvent", &HudController::onHudEvent)
      .Required("extraLifeMarker", &HudController::extraLifeMarker)
      .Field("firstSlot", &HudController::firstSlot)
      .Field("secondSlot", &HudController::secondSlot)
      .Field("settingsToggled", &HudController::settingsToggled)
      .Hook("ShowNotice", &HudController::ShowNotice)
      .Hook("ShowNoticeKey", &HudController::ShowNoticeKey)
      .Hook("ShowNoticeKeyOnce", &HudController::ShowNoticeKeyOnce)
      .Hook("DismissNotice", &HudController::DismissNotice)
      .Hook("SetPanelOpen", &HudController::SetPanelOpen)
      .Hook("RaiseHudEvent", &HudController::RaiseHudEvent);
}

void HudController::Awake() { Current = Instance = this; }

void HudController::Start() {
  noticeBox().SetActive(false);
  extraLifeMarker->SetActive(false);
}

void HudController::Update() {
  UpdateCounter();
  // The latch lasts as long as the box is visible, so keyed notices work again once it has gone,
  // however it was hidden.
  if (!noticeBox().activeInHierarchy()) noticeLatched = false;
  UpdatePanel();
  UpdateSlots();
  CheckStreak();
}

void HudController::UpdateCounter() {
  const Ref<CollectTargetGroup>& group = CollectTargetGroup::Instance;
  const bool shown = GameManager::IsGameplayActive() && group;
  // `shown` is tested first because it guards `group` against null. A group without a container
  // leaves the counter visible but blank.
  counterText->SetText(shown && group->container ? PrintNumber(group->RemainingTargets()) : "");
  counterObject->SetActive(shown);
}

void HudController::UpdatePanel() {
  const bool playing = GameManager::IsGameplayActive();
  if (playing && KeyBindings::Instance->WentDown(KeyAction::Panel)) {
    if (IsPanelAvailable()) {
      SetPanelOpen(!panelOpen);
    } else {
      Log::Info("The side panel is unavailable");
    }
  }
  if (panelAnimator->gameObject().activeInHierarchy()) {
    // `panelOpen` is left alone when play stops: the animator gets false meanwhile, and an open
    // panel opens again when play resumes.
    panelAnimator->SetBool(kOpenParameter, playing && panelOpen);
  }
}

bool HudController::IsPanelAvailable() const {
  // Asks the parent because the panel's own object may still be inactive until `SetPanelOpen`
  // activates it.
  return panelAnimator->transform().parent()->gameObject().activeInHierarchy();
}

void HudController::SetPanelOpen(bool open) {
  // The object is activated for closing too, since it is the animator's flag, set in
  // `UpdatePanel`, that tells it to close.
  Instance->panelAnimator->gameObject().SetActive(true);
  // Clip 0 is for opening and clip 1 for closing, so `panelClips` needs both when there is an
  // audio source.
  if (panelAudio) panelAudio->PlayOneShot(At(panelClips, open ? 0 : 1));
  panelOpen = open;
}

void HudController::UpdateSlots() {
  ShowItem(firstSlot, Player::Instance->firstSlot);
  ShowItem(secondSlot, Player::Instance->secondSlot);
}

void HudController::CheckStreak() {
  if (!LevelRun::Instance) return;
  LevelRun& run = *LevelRun::Instance;
  const int count = static_cast<int>(streakThresholds.size());
  // A broken streak brings the announcements back only once all of them have been made.
  if (streakStep == count) {
    while (streakStep > 0 && run.streak < At(streakThresholds, streakStep - 1)) --streakStep;
    return;
  }
  // The thresholds must ascend. A jump from 4 to 12 over 5 and 10 announces twice in one frame,
  // and the second text replaces the first.
  while (streakStep < count && run.streak >= At(streakThresholds, streakStep)) {
    // Raised before announcing, because `AnnounceStreak` uses the step counted from 1 for its line
    // and its clip.
    ++streakStep;
    run.bestStreak = std::max(run.bestStreak, run.streak);
    AnnounceStreak(run.streak);
  }
}

void HudController::AnnounceStreak(int streak) {
  ShowNotice(Format("• {} •\n{}", LocalizationTable::GetLine(kStreakKey, streakStep),
                    LocalizationTable::FormatLine(kStreakKey, streak)));
  if (streakClips.empty()) return;
  const int clipCount = static_cast<int>(streakClips.size());
  // Later steps reuse the last clip: with 2 clips, steps 1, 2 and 3 play clips 0, 1 and 1. It
  // plays after `ShowNotice` because that restarts the object this audio source sits on.
  noticeAudio->PlayOneShot(At(streakClips, std::min(streakStep, clipCount) - 1));
}

GameObject& HudController::noticeBox() const { return noticeAudio->gameObject(); }

void HudController::ShowNotice(std::string_view text) {
  // Lets a controller whose `Awake` has not run yet register itself on its first notice.
  if (!Instance) Instance = this;
  Instance->noticeBox().Restart();
  Instance->noticeText->SetText(text);
}

void HudController::ShowNoticeKey(std::string_view textKey) {
  // Only keyed notices respect the latch; streaks and direct `ShowNotice` calls replace the box's
  // text regardless.
  if (!Instance->noticeLatched) Instance->ShowNotice(LocalizationTable::GetLine(textKey));
}

void HudController::ShowNoticeKeyOnce(std::string_view textKey) {
  if (!Instance) return;
  ShowNoticeKey(textKey);
  // Set even if the latch already held this notice back. Repeated calls therefore show it once,
  // until `Update` finds the box hidden.
  Instance->noticeLatched = true;
}

void HudController::DismissNotice() {
  // Listeners run while the box is still up, so a notice they show in it is hidden by the next
  // line.
  Instance->onNoticeDismissed.Invoke();
  noticeBox().SetActive(false);
}

void HudController::RaiseHudEvent() { Instance->onHudEvent.Invoke(); }

void HudController::ShowExtraLife() { extraLifeMarker->Restart(); }

}  // namespace hedgelight
