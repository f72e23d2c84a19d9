#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "gameplay/level/extra_life_display.h"

namespace hedgelight {

class Animator;
class AudioClip;
class AudioSource;
class Image;
class Text;

/// One item slot: the item's icon, and over it the same picture filling up with its charge.
struct HudItemSlot {
  Ref<Image> fill;
  Ref<Image> icon;

  static void Describe(TypeInfo<HudItemSlot>& type);
};

/// What the player sees over a level: the targets left, the items, the side panel and notices. The
/// static functions act on `Instance`.
class HudController : public ExtraLifeDisplay {
 public:
  static inline Ref<HudController> Instance;

  Ref<Animator> panelAnimator;  ///< On the side panel. Its "busy" parameter means open.
  bool panelOpen = false;
  Ref<AudioSource> panelAudio;               ///< Optional.
  std::vector<Asset<AudioClip>> panelClips;  ///< For opening, then for closing.
  Ref<Text> counterText;
  Ref<GameObject> counterObject;  ///< Shown only during play.
  Event<> onNoticeDismissed;
  std::vector<int> streakThresholds;  ///< Rising. Each has a line under "hud.streak".
  std::vector<Asset<AudioClip>> streakClips;
  Ref<Text> noticeText;
  Ref<AudioSource> noticeAudio;  ///< On the notice box.
  Event<> onHudEvent;
  Ref<GameObject> extraLifeMarker;
  HudItemSlot firstSlot;
  HudItemSlot secondSlot;
  Ref<GameObject> settingsToggled;  ///< The settings show and hide it.

  void ShowNotice(std::string_view text);
  /// Does nothing while a notice from `ShowNoticeKeyOnce` is up.
  static void ShowNoticeKey(std::string_view textKey);
  /// Keeps other keyed notices away until the box closes.
  static void ShowNoticeKeyOnce(std::string_view textKey);
  void DismissNotice();
  void SetPanelOpen(bool open);
  static void RaiseHudEvent();
  void ShowExtraLife() override;

  /// Announces each threshold that the streak has passed.
  void CheckStreak();
  /// A level takes the side panel away by hiding the panel's parent.
  bool IsPanelAvailable() const;

  static void Describe(TypeInfo<HudController>& type);

  void Awake() override;
  void Start() override;
  void Update() override;

  int streakStep = 0;  ///< The thresholds announced so far.
  bool noticeLatched = false;

 private:
  GameObject& noticeBox() const;
  void UpdateCounter();
  void UpdatePanel();
  void UpdateSlots();
  void AnnounceStreak(int streak);
};

}  // namespace hedgelight
