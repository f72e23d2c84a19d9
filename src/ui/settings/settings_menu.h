#pragma once

#include <array>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class Slider;
class Text;

/// The settings screen. Volumes and language change at once; the choices for the display wait for
/// `Apply`, and are forgotten if the screen is left without it.
class SettingsMenu : public Component {
 public:
  static constexpr std::array FrameRateCaps{30, 60, 120, 144};
  static constexpr int kDefaultFrameCapIndex = 1;

  Ref<AudioSource> audioSource;
  Asset<AudioClip> deniedClip;
  Asset<AudioClip> clickClip;
  Asset<AudioClip> applyClip;
  Ref<Text> screenModeText;
  Ref<Text> resolutionText;
  Ref<Text> frameRateText;
  Ref<Component> vsyncMark;  ///< Enabled while `vsync` is set.
  Ref<Slider> musicSlider;
  Ref<Slider> effectsSlider;
  Ref<Text> musicText;
  Ref<Text> effectsText;
  Event<> consoleEvent;  ///< At the start, on a console.
  bool fireStartEvent = false;
  Event<> startEvent;
  bool hudOption = false;
  Ref<Component> hudOptionMark;  ///< Enabled while `hudOption` is set.

  void NextResolution();
  void NextScreenMode();
  void ToggleVsync();
  /// Refused while vertical sync is chosen, like `PreviousFrameCap`.
  void NextFrameCap();
  // The way back, for the left key.
  void PreviousResolution();
  void PreviousScreenMode();
  void PreviousFrameCap();
  void Apply();

  void OnVolumeChanged();
  void NextLanguage();
  void PreviousLanguage();
  /// Does nothing outside a level, like the four below.
  void ToggleHudOption();

  void DebugAddLife();
  void DebugShowNpcMarkers();
  void DebugFreezeNpcs();
  void DebugFastCharge();

  static void Describe(TypeInfo<SettingsMenu>& type);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  /// Saves the volumes and the language, as leaving would.
  void OnApplicationQuit() override;

  int resolutionIndex = 0;  ///< Into `Screen::resolutions`.
  int screenMode = 0;       ///< A `FullScreenMode`.
  bool vsync = false;
  int frameCapIndex = kDefaultFrameCapIndex;

 private:
  void StepResolution(int step);
  void StepScreenMode(int step);
  void StepFrameCap(int step);
  void StepLanguage(int step);
  void ReadDisplay();
  void ReadVolumes();
  void ShowResolution();
  void ShowFrameRate(int framesPerSecond);
  void ShowChosenFrameCap();
  void Click();

  bool started_ = false;
};

}  // namespace hedgelight
