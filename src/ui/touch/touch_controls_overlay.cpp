/*
 * Drives the player from the touch joystick and mirrors the game's state onto the touch buttons,
 * anew each frame. Update always runs the fade, and goes on to the stick, the buttons and the item
 * icons only while there is a player to read. The state it shows belongs to the player, the HUD
 * controller and GameManager, and it keeps no copy of its own.
 */
#include "ui/touch/touch_controls_overlay.h"

#include "core/events/delayed_trigger.h"
#include "core/game_manager.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/player/player.h"
#include "ui/hud/hud_controller.h"
#include "ui/touch/on_screen_joystick.h"

namespace hedgelight {
namespace {

// A full fade takes 1 / 2 = half a second.
constexpr float kFadeRate = 2.0f;  ///< Alpha a real second.
constexpr float kRunThreshold = 0.75f;
constexpr Color kDimColour{0.5f, 0.5f, 0.5f, 1.0f};

void ShowItem(Image& icon, int itemIndex) {
  const ChargeAbility& item = *At(Player::Instance->items, itemIndex);
  // A slot can hold an item that is not equipped, which it must not offer.
  icon.SetEnabled(item.IsEquipped());
  icon.sprite = item.icon;
  icon.color = item.ready ? Color::white : kDimColour;
}

}  // namespace

void TouchControlsOverlay::Describe(TypeInfo<TouchControlsOverlay>& type) {
  type.Required("group", &TouchControlsOverlay::group)
      .Required("joystick", &TouchControlsOverlay::joystick)
      .Required("interactButton", &TouchControlsOverlay::interactButton)
      .Required("panelToggle", &TouchControlsOverlay::panelToggle)
      .Required("oneItemControls", &TouchControlsOverlay::oneItemControls)
      .Required("twoItemControls", &TouchControlsOverlay::twoItemControls)
      .Required("firstIconAlone", &TouchControlsOverlay::firstIconAlone)
      .Required("firstIconPaired", &TouchControlsOverlay::firstIconPaired)
      .Required("secondIcon", &TouchControlsOverlay::secondIcon)
      .Hook("Interact", &TouchControlsOverlay::Interact);
}

void TouchControlsOverlay::Interact() { Player::Instance->Interact(); }

void TouchControlsOverlay::Update() {
  const bool playing = GameManager::IsGameplayActive() && Player::Instance;
  Fade(playing);
  // The steps below use the player unchecked, so they must stay behind this return. The fade
  // stands before it so that it can still run down to 0.
  if (!playing) return;
  Steer();
  UpdateButtons();
  UpdateItems();
}

void TouchControlsOverlay::Fade(bool shown) {
  group->alpha =
      Mathf::MoveTowards(group->alpha, shown ? 1.0f : 0.0f, Time::unscaledDeltaTime() * kFadeRate);
  // Input switches at once while the alpha is still moving, so a half-faded button takes no
  // presses after play stops.
  group->interactable = group->blocksRaycasts = shown;
}

void TouchControlsOverlay::Steer() {
  const Vector2 direction = joystick->Direction();
  // The length of the pull only decides on running: (0.3, 0.4) has magnitude 0.5, so the stick is
  // (0.6, 0.8) and the player does not run.
  Player::Instance->virtualStick = direction.normalized();
  Player::Instance->running = direction.magnitude() > kRunThreshold;
}

void TouchControlsOverlay::UpdateButtons() {
  const Ref<DelayedTrigger>& interactable = Player::Instance->interactable;
  interactButton->interactable = interactable && interactable->gameObject().activeInHierarchy();

  const HudController& hud = *HudController::Instance;
  panelToggle->gameObject().SetActive(hud.IsPanelAvailable());
  panelToggle->SetIsOn(hud.panelOpen);
}

void TouchControlsOverlay::UpdateItems() {
  const int equipped = GameManager::EquippedItemCount();
  oneItemControls->SetActive(equipped == 1);
  twoItemControls->SetActive(equipped > 1);

  const Player& player = *Player::Instance;
  // Icons are filled in even while their controls are hidden, so both slots must index into the
  // player's items even with nothing equipped.
  ShowItem(*firstIconAlone, player.firstSlot);
  ShowItem(*firstIconPaired, player.firstSlot);
  ShowItem(*secondIcon, player.secondSlot);
}

}  // namespace hedgelight
