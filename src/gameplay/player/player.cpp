/*
 * Turns input into the hero's movement, pose and item use, one frame at a time. Update fits the
 * chosen skin on its first run, then stops early while play is inactive or the player is frozen;
 * otherwise Move sets the motor's speed, which ShowMovement and the idle clock read. The skin is
 * looked up through the motor each time, so a swap takes effect at once. Triggers and freezing act
 * on the shared `Instance`.
 */
#include "gameplay/player/player.h"

#include <algorithm>

#include "core/events/delayed_trigger.h"
#include "core/game_manager.h"
#include "core/input/key_bindings.h"
#include "core/save/save_keys.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/level/collect_target_group.h"
#include "gameplay/level/level_run.h"

namespace hedgelight {
namespace {

constexpr float kLongIdleSeconds = 8.0f;

bool WentDown(KeyAction action) { return KeyBindings::Instance->WentDown(action); }

Vector2 KeyDirection(const KeyBindingSet& keys) {
  const auto axis = [](KeyCode positive, KeyCode negative) {
    // With both keys held the positive one wins, so right beats left and up beats down.
    return Input::GetKey(positive) ? 1.0f : Input::GetKey(negative) ? -1.0f : 0.0f;
  };
  return {axis(keys.right, keys.left), axis(keys.up, keys.down)};
}

/// The level's clock where there is one, since that stands still during greetings.
float PlayClock() { return LevelRun::Instance ? LevelRun::Instance->elapsed : Time::time(); }

}  // namespace

void Player::Describe(TypeInfo<Player>& type) {
  type.Field("defaultSkin", &Player::defaultSkin)
      .Required("motor", &Player::motor)
      .Field("walkSpeed", &Player::walkSpeed)
      .Field("runSpeed", &Player::runSpeed)
      .Field("horizontalAxis", &Player::horizontalAxis)
      .Field("verticalAxis", &Player::verticalAxis)
      .Field("hidden", &Player::hidden)
      .Field("running", &Player::running)
      .Required("audioSource", &Player::audioSource)
      .Field("runOnClip", &Player::runOnClip)
      .Field("runOffClip", &Player::runOffClip)
      .Required("pointer", &Player::pointer)
      .Field("firstSlot", &Player::firstSlot)
      .Field("secondSlot", &Player::secondSlot)
      .Field("items", &Player::items)
      .Hook("SetInteractable", &Player::SetInteractable)
      .Hook("ClearInteractable", &Player::ClearInteractable)
      .Hook("SetFrozen", &Player::SetFrozen)
      .Hook("Interact", &Player::Interact)
      .Hook("UseSlot", &Player::UseSlot)
      .Hook("CycleSlot", &Player::CycleSlot)
      .Hook("ShowItemVisual", &Player::ShowItemVisual);
}

CharacterSkin& Player::skin() const { return *motor->skin; }

void Player::Awake() {
  Instance = this;
  initialised = false;
  frozen = false;
  lastMoveTime = Time::time();
  ShowIdleHero();
  skin().HideItemVisuals();
  for (const Ref<ChargeAbility>& item : items) {
    if (item) item->gameObject().SetActive(true);
  }
}

void Player::Update() {
  // Done once, on the first Update after Awake, before the pose is chosen below.
  if (!initialised) {
    ShowIdleHero();
    ApplyChosenSkin();
  }
  if (!GameManager::IsGameplayActive()) {
    skin().SwitchPose(skin().idle);
    // Keeps the idle time at zero, so a pause does not count as standing still.
    lastMoveTime = PlayClock();
    return;
  }
  if (frozen) {
    skin().SwitchPose(skin().frozenPose);
    // Clears the last direction too, which Move would have kept.
    motor->input = Vector2::zero;
    return;
  }

  // Comes before Move so that the new speed applies in this frame, and Move before ShowMovement,
  // which picks the pose from that speed.
  if (WentDown(KeyAction::Run)) ToggleRunning();
  Move();
  ShowMovement();
  if (WentDown(KeyAction::Interact)) Interact();
  UpdatePointer();
  HandleItemKeys();
}

void Player::ShowIdleHero() {
  motor->CurrentRenderer()->SetEnabled(true);
  skin().SwitchPose(skin().idle);
}

// Adds up all sources, so opposite ones cancel out and matching ones can exceed 1: stick and key
// both to the right give 2. Move evens this out.
Vector2 Player::ReadDirection() const {
  const KeyBindings& keys = *KeyBindings::Instance;
  const Vector2 axes{Input::GetAxis(horizontalAxis), Input::GetAxis(verticalAxis)};
  return virtualStick + axes + KeyDirection(keys.activeSet) + KeyDirection(keys.alternativeSet());
}

void Player::Move() {
  const Vector2 direction = ReadDirection();
  const float push = direction.magnitude();
  // Standing keeps the last direction, which the blink aims along.
  if (push > 0.0f) motor->input = direction.normalized();
  // A push of 0.5 gives half speed, and a push of 2 counts as 1.
  motor->speed = (running ? runSpeed : walkSpeed) * Mathf::Clamp01(push);
}

void Player::ToggleRunning() {
  running = !running;
  audioSource->PlayOneShot(running ? runOnClip : runOffClip);
}

void Player::ShowMovement() {
  CharacterSkin& look = skin();
  const bool bored = IdleSeconds() >= kLongIdleSeconds;
  if (motor->speed <= 0.0f) return look.SwitchPose(bored ? look.longIdle : look.idle);

  // Goes by the real speed and not by `running`: with speeds of 2 and 4, half a push while running
  // gives 2 and shows the walk.
  look.SwitchPose(motor->speed > walkSpeed ? look.run : look.walk);
  // While this key is down the hero keeps facing the same way, whichever way it moves.
  if (Input::GetKey(KeyBindings::Instance->activeSet.hold)) return;
  motor->FlipToTravel(*motor->CurrentRenderer());
}

// More than a getter: it also moves the mark on while the player moves or play is inactive, so the
// answer is then 0. The long idle pose and the doze achievement both rely on it.
float Player::IdleSeconds() {
  if (!GameManager::IsGameplayActive() || motor->speed > 0.0f) lastMoveTime = PlayClock();
  return PlayClock() - lastMoveTime;
}

void Player::UpdatePointer() {
  const Ref<CollectTargetGroup> group = CollectTargetGroup::Instance;
  // The pointer is hidden by its scale, so its object stays active.
  if (!group || group->hidePointer) return pointer->SetLocalScale(Vector3::zero);

  const Vector3 here = transform().position();
  const Vector3 toTarget = group->NearestTargetPosition(here) - here;
  pointer->SetLocalScale(Vector3::one);
  // A target along the forward axis gives 0 and one to the right gives -90, which carries a
  // direction on the ground over to a turn about z.
  pointer->SetLocalEulerAngles(
      {0, 0, Vector3::SignedAngle(toTarget, Vector3::forward, Vector3::up)});
}

void Player::SetInteractable(Ref<DelayedTrigger> trigger) { Instance->interactable = trigger; }

void Player::ClearInteractable() { Instance->interactable = {}; }

void Player::SetFrozen(bool freeze) { Instance->frozen = freeze; }

void Player::Interact() {
  // The trigger may have been switched off since it was set, so being set is not enough.
  if (interactable && interactable->isActiveAndEnabled()) interactable->Fire();
}

bool Player::IsFirstUsePressed(bool extra) { return extra || WentDown(KeyAction::FirstUse); }

bool Player::IsSecondUsePressed(bool extra) { return extra || WentDown(KeyAction::SecondUse); }

bool Player::IsFirstCyclePressed(bool extra) { return extra || WentDown(KeyAction::FirstCycle); }

bool Player::IsSecondCyclePressed(bool extra) { return extra || WentDown(KeyAction::SecondCycle); }

void Player::HandleItemKeys() {
  if (IsFirstUsePressed()) UseSlot(false);
  if (IsSecondUsePressed()) UseSlot(true);
  if (IsFirstCyclePressed()) CycleSlot(false);
  if (IsSecondCyclePressed()) CycleSlot(true);
}

void Player::UseSlot(bool second) {
  ChargeAbility& item = *At(items, second ? secondSlot : firstSlot);
  if (item.gameObject().activeInHierarchy()) item.Use();
}

void Player::CycleSlot(bool second) {
  // With no equipped item the loop below would never end.
  if (!LoadEquippedFlags()) return;
  int& slot = second ? secondSlot : firstSlot;
  do {
    // Steps before it tests, so the present item comes last. With items 0 and 2 equipped, slot 0
    // tries 1, settles on 2, and wraps to 0 the next time.
    slot = (slot + 1) % static_cast<int>(equipped.size());
    Log::Warning("Slot {} tries item {} of {}", second ? 2 : 1, slot, equipped.size());
  } while (!At(equipped, slot));
}

bool Player::LoadEquippedFlags() {
  // Read anew from the save on each call, in the order of its item states.
  equipped.clear();
  for (const JsonView& state : GameManager::ReadSave()[SaveKey::kItemStates]) {
    equipped.push_back(state.AsInt() >= ItemState::kEquipped);
  }
  return std::find(equipped.begin(), equipped.end(), true) != equipped.end();
}

void Player::ShowItemVisual(int index) {
  skin().HideItemVisuals();
  Instance->motor->CurrentRenderer()->SetEnabled(false);
  // A negative index shows no item, yet the hero's own renderer is off by then; ShowIdleHero turns
  // it on again.
  if (index >= 0) At(skin().itemVisuals, index)->SetActive(true);
}

void Player::ApplyChosenSkin() {
  initialised = true;
  const Ref<CharacterSkin> chosen = GameManager::Instance->chosenSkin;
  const Ref<CharacterSkin> worn = motor->skin;
  // Nothing to do if the chosen skin is already worn, or if none is chosen and no default was
  // recorded, which means the first skin is still on.
  if (chosen ? chosen->name() == worn->name() : !defaultSkin) return;

  if (!defaultSkin) defaultSkin = worn;
  // The default is hidden and kept for a later return; a worn copy of another skin is destroyed.
  if (worn != defaultSkin) Destroy(worn->gameObject());
  defaultSkin->gameObject().SetActive(false);
  if (chosen) {
    motor->skin = Instantiate(*chosen, worn->transform().parent().get());
    // The new copy needs its renderer on and a pose set, as the earlier call worked on the old
    // skin.
    ShowIdleHero();
  } else {
    motor->skin = defaultSkin;
    defaultSkin->gameObject().SetActive(true);
  }
}

}  // namespace hedgelight
