#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioSource;
class CanvasGroup;
class CarouselSelector;
class Slider;
class SoundBank;
class Sprite;
class SpriteRenderer;
class Text;

/// A carousel of the levels' tunes, each earned by completing its level. It notes which were heard.
class MusicPlayerPanel : public Component {
 public:
  static constexpr int kTrackCount = 12;

  Ref<CarouselSelector> carousel;
  std::vector<Ref<SpriteRenderer>> trackIcons;
  Asset<Sprite> unlockedIcon;
  Ref<SoundBank> soundBank;   ///< Clip i is the tune of level i.
  Ref<CanvasGroup> controls;  ///< Usable only on an unlocked track.
  Ref<Text> titleText;
  Ref<Text> timeText;
  Ref<Slider> progress;

  void OnSelectionChanged();
  /// Resumes the track if it is paused, and otherwise starts it over.
  void PlaySelected();
  /// Until this or another save, what was heard is only in the save text.
  void Save();

  static void Describe(TypeInfo<MusicPlayerPanel>& type);

  /// Forgets the selection, so that its title is looked up in the language of the moment.
  void OnEnable() override { selectedTrack = kNone; }
  void Start() override;
  void Update() override;
  /// Saves what was heard, as leaving would.
  void OnApplicationQuit() override { Save(); }

  std::vector<bool> unlocked;
  int selectedTrack = kNone;

 private:
  static constexpr int kNone = -1;

  AudioSource& source() const;
  bool IsSelectionUnlocked() const;
  void ShowTime();
  void ShowLocked();

  std::string timeLine_;  ///< Reused every frame.
};

}  // namespace hedgelight
