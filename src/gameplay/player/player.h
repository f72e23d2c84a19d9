#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class CharacterMotor;
class CharacterSkin;
class ChargeAbility;
class DelayedTrigger;

/// Turns keys, axes and the on-screen stick into the hero's movement, pose and use of items.
class Player : public Component {
 public:
  static inline Ref<Player> Instance;

  Ref<CharacterSkin> defaultSkin;  ///< Kept hidden while a chosen skin is worn.
  Ref<CharacterMotor> motor;
  float walkSpeed = 0.0f;  ///< Units a second.
  float runSpeed = 0.0f;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  bool hidden = false;  ///< Patrols can't see a hidden player.
  bool running = false;
  Ref<AudioSource> audioSource;
  Asset<AudioClip> runOnClip;
  Asset<AudioClip> runOffClip;
  Ref<Transform> pointer;  ///< Its up axis points at the nearest target.
  int firstSlot = 0;       ///< Into `items`, like the next.
  int secondSlot = 1;
  std::vector<Ref<ChargeAbility>> items;  ///< In the order of the save's item states.

  /// These three act on `Instance`.
  static void SetInteractable(Ref<DelayedTrigger> trigger);
  static void ClearInteractable();
  static void SetFrozen(bool freeze);

  void Interact();
  void UseSlot(bool second);
  /// Moves the slot on to the next equipped item. Both slots may hold the same.
  void CycleSlot(bool second);
  /// Hides the hero's own sprite, and shows that item's visual instead unless the index is
  /// negative.
  void ShowItemVisual(int index);

  /// Seconds of play since the player last moved.
  float IdleSeconds();
  /// Refreshes `equipped` from the save, and says whether anything is.
  bool LoadEquippedFlags();
  void ApplyChosenSkin();
  void UpdatePointer();

  /// Whether the key went down this frame, or `extra` is set.
  static bool IsFirstUsePressed(bool extra = false);
  static bool IsSecondUsePressed(bool extra = false);
  static bool IsFirstCyclePressed(bool extra = false);
  static bool IsSecondCyclePressed(bool extra = false);

  static void Describe(TypeInfo<Player>& type);

  void Awake() override;
  void Update() override;

  Ref<DelayedTrigger> interactable;
  Vector2 virtualStick;  ///< Written by the touch overlay.
  std::vector<bool> equipped;
  bool frozen = false;
  bool initialised = false;  ///< The chosen skin has been applied.
  float lastMoveTime = 0.0f;

 private:
  CharacterSkin& skin() const;
  void ShowIdleHero();
  Vector2 ReadDirection() const;
  void Move();
  void ToggleRunning();
  void ShowMovement();
  void HandleItemKeys();
};

}  // namespace hedgelight
