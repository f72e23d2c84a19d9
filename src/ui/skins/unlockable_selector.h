#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class CarouselSelector;
class CharacterSkin;
class Sprite;
class SpriteRenderer;
class Text;

/// Parades every skin on a carousel, and makes the one in front the game manager's chosen skin.
class UnlockableSelector : public Component {
 public:
  Ref<CarouselSelector> carousel;
  std::vector<Ref<CharacterSkin>> skins;  ///< Prefabs, in the carousel's order.
  Ref<SpriteRenderer> overlay;            ///< Hangs over the front skin while the carousel rests.
  std::vector<Asset<Sprite>> overlaySprites;  ///< By skin. It may be shorter.
  Ref<Text> titleText;                        ///< The skin's name, or what unlocks it.
  Ref<AudioSource> audioSource;
  Asset<AudioClip> lockedClip;
  Event<> chosen;
  /// Optional. Shown exactly while the skin in front is locked, over the control that chooses it,
  /// so that it looks locked where it is chosen.
  Ref<GameObject> lockedLook;
  Event<> refused;  ///< A locked skin was confirmed; its clip has begun.

  void Step(int step);
  /// The skin with the default name stands for no choice at all.
  void Choose();
  static void ClearChoice();
  static bool IsUnlocked(const CharacterSkin& skin);

  static void Describe(TypeInfo<UnlockableSelector>& type);
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  static constexpr int kNothingShown = -99;

  void BuildClones();
  void ReadLocks();
  void ShowSelection(bool force);
  void ShowTitle();
  void MoveOverlay();
  void ShowLock();
  Asset<Sprite> OverlaySprite(int index) const;
  void TintClones();
  bool IsLocked(int index) const;

  std::vector<Ref<CharacterSkin>> clones_;
  std::vector<bool> unlocked_;
  int shownIndex_ = kNothingShown;
};

}  // namespace hedgelight
