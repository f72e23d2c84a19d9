/*
 * Keeps the pending display choices in four fields, which the step and toggle methods change;
 * ReadDisplay fills them from the screen and Apply writes them back. Volumes run from the sliders
 * through OnVolumeChanged to GameManager, and ReadVolumes sends the stored ones down the same path
 * once, at the start. Update repaints the mode text and both marks every frame, so the methods
 * that change those fields need not. The debug methods act on the running level or player, and
 * return silently when there is none.
 */
#include "ui/settings/settings_menu.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/language/localized_text_line.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/level/level_run.h"
#include "gameplay/player/player.h"
#include "ui/hud/hud_controller.h"

namespace hedgelight {
namespace {

// Line 0 of each of these two is its row's caption.
constexpr std::string_view kScreenModeKey = "settings.screen_mode";
constexpr std::string_view kFrameRateKey = "settings.frame_rate";
constexpr int kSyncedLine = 1;
constexpr std::string_view kVolumeFormat = "{:.0f} %";

constexpr int kConsolePlatformCodes[] = {25, 27, 32, 38};

// Nearly 28 hours, which for a play session is as good as forever.
constexpr float kFreezeSeconds = 99999.0f;
constexpr float kFastChargeSeconds = 0.1f;

// Turns a value into its position in the list. A value that is not listed gives `fallback`, so the
// caller has a position to step from.
template <class List, class Item>
int IndexOr(const List& list, const Item& item, int fallback) {
  const auto found = std::ranges::find(list, item);
  return found == list.end() ? fallback : static_cast<int>(found - list.begin());
}

bool IsConsole(RuntimePlatform platform) {
  return std::ranges::count(kConsolePlatformCodes, static_cast<int>(platform)) > 0;
}

int ResolutionCount() { return static_cast<int>(Screen::resolutions().size()); }

/// Steps round a list of `count`, either way.
int Wrap(int index, int step, int count) { return ((index + step) % count + count) % count; }

// Takes a volume as a share of 1, so 0.5 is shown as 50 with no decimals.
void ShowVolume(Text& text, float volume) {
  text.SetText(FormatForPlayer(kVolumeFormat, volume * 100));
}

}  // namespace

void SettingsMenu::Describe(TypeInfo<SettingsMenu>& type) {
  type.Required("audioSource", &SettingsMenu::audioSource)
      .Required("deniedClip", &SettingsMenu::deniedClip)
      .Required("clickClip", &SettingsMenu::clickClip)
      .Required("applyClip", &SettingsMenu::applyClip)
      .Required("screenModeText", &SettingsMenu::screenModeText)
      .Required("resolutionText", &SettingsMenu::resolutionText)
      .Required("frameRateText", &SettingsMenu::frameRateText)
      .Required("vsyncMark", &SettingsMenu::vsyncMark)
      .Required("musicSlider", &SettingsMenu::musicSlider)
      .Required("effectsSlider", &SettingsMenu::effectsSlider)
      .Required("musicText", &SettingsMenu::musicText)
      .Required("effectsText", &SettingsMenu::effectsText)
      .Field("consoleEvent", &SettingsMenu::consoleEvent)
      .Field("fireStartEvent", &SettingsMenu::fireStartEvent)
      .Field("startEvent", &SettingsMenu::startEvent)
      .Field("hudOption", &SettingsMenu::hudOption)
      .Required("hudOptionMark", &SettingsMenu::hudOptionMark)
      .Hook("NextResolution", &SettingsMenu::NextResolution)
      .Hook("NextScreenMode", &SettingsMenu::NextScreenMode)
      .Hook("ToggleVsync", &SettingsMenu::ToggleVsync)
      .Hook("NextFrameCap", &SettingsMenu::NextFrameCap)
      .Hook("Apply", &SettingsMenu::Apply)
      .Hook("OnVolumeChanged", &SettingsMenu::OnVolumeChanged)
      .Hook("PreviousResolution", &SettingsMenu::PreviousResolution)
      .Hook("PreviousScreenMode", &SettingsMenu::PreviousScreenMode)
      .Hook("PreviousFrameCap", &SettingsMenu::PreviousFrameCap)
      .Hook("NextLanguage", &SettingsMenu::NextLanguage)
      .Hook("PreviousLanguage", &SettingsMenu::PreviousLanguage)
      .Hook("ToggleHudOption", &SettingsMenu::ToggleHudOption)
      .Hook("DebugAddLife", &SettingsMenu::DebugAddLife)
      .Hook("DebugShowNpcMarkers", &SettingsMenu::DebugShowNpcMarkers)
      .Hook("DebugFreezeNpcs", &SettingsMenu::DebugFreezeNpcs)
      .Hook("DebugFastCharge", &SettingsMenu::DebugFastCharge);
}

// The first enabling is left to Start. Each later one reads the screen again, which drops choices
// that were never applied.
void SettingsMenu::OnEnable() {
  if (started_) ReadDisplay();
}

void SettingsMenu::Start() {
  started_ = true;
  ReadDisplay();
  ReadVolumes();
  if (IsConsole(Application::platform())) consoleEvent.Invoke();
  if (fireStartEvent) startEvent.Invoke();
}

void SettingsMenu::Update() {
  screenModeText->SetText(LocalizationTable::GetLine(kScreenModeKey, screenMode + 1));
  vsyncMark->SetEnabled(vsync);
  hudOptionMark->SetEnabled(hudOption);
}

void SettingsMenu::OnApplicationQuit() { GameManager::SaveGame(); }

void SettingsMenu::NextResolution() { StepResolution(1); }
void SettingsMenu::PreviousResolution() { StepResolution(-1); }

// Moves only the index and its text. The screen keeps its size until Apply.
void SettingsMenu::StepResolution(int step) {
  resolutionIndex = Wrap(resolutionIndex, step, ResolutionCount());
  ShowResolution();
  Click();
}

void SettingsMenu::NextScreenMode() { StepScreenMode(1); }
void SettingsMenu::PreviousScreenMode() { StepScreenMode(-1); }

void SettingsMenu::StepScreenMode(int step) {
  screenMode = Wrap(screenMode, step, kFullScreenModeCount);
  Click();
}

void SettingsMenu::ToggleVsync() {
  vsync = !vsync;
  // The same text shows either the synced label or the cap, so it must be written again after the
  // flip. Switching sync off brings back the cap chosen earlier, as frameCapIndex was not touched.
  ShowChosenFrameCap();
  Click();
}

void SettingsMenu::NextFrameCap() { StepFrameCap(1); }
void SettingsMenu::PreviousFrameCap() { StepFrameCap(-1); }

void SettingsMenu::StepFrameCap(int step) {
  // With sync on the text shows no cap, so a step would change a number the player cannot see.
  if (vsync) return audioSource->PlayOneShot(deniedClip);
  // Wraps at both ends. From index 0 a step of -1 gives -1 % 4 = -1, then -1 + 4 = 3, so 30 goes
  // back to 144. The list must not be empty, as its size is the divisor.
  frameCapIndex = Wrap(frameCapIndex, step, static_cast<int>(FrameRateCaps.size()));
  ShowChosenFrameCap();
  Click();
}

void SettingsMenu::Apply() {
  Screen::SetVSyncCount(vsync ? 1 : 0);
  // The cap is passed on even when sync is on, so the choice hidden behind the synced label is
  // applied as well.
  Screen::SetTargetFrameRate(At(FrameRateCaps, frameCapIndex));
  Screen::SetFullScreenMode(static_cast<FullScreenMode>(screenMode));
  Log::Error("Of {} resolutions, applying number {}", ResolutionCount(), resolutionIndex);
  // The list is asked for again here. If the index lies past its end, the size stays as it is and
  // the other choices still apply.
  if (resolutionIndex < ResolutionCount()) {
    const Resolution chosen = At(Screen::resolutions(), resolutionIndex);
    Screen::SetResolution(chosen.width, chosen.height, Screen::fullScreen());
  }
  audioSource->PlayOneShot(applyClip);
  Preferences::Save();
}

// Reads both sliders whichever one moved, since SetVolumes takes the pair.
void SettingsMenu::OnVolumeChanged() {
  const Volumes volumes{musicSlider->value(), effectsSlider->value()};
  ShowVolume(*musicText, volumes.music);
  ShowVolume(*effectsText, volumes.effects);
  // A drag changes the volume every frame, and must not rattle.
  if (!audioSource->isPlaying()) Click();
  GameManager::SetVolumes(volumes);
}

void SettingsMenu::NextLanguage() { StepLanguage(1); }
void SettingsMenu::PreviousLanguage() { StepLanguage(-1); }

void SettingsMenu::StepLanguage(int step) {
  const GameManager& game = *GameManager::Instance;
  // A current language missing from the list counts as the first, so a step forward from it leads
  // to the second.
  const int current = IndexOr(game.languages, game.currentLanguage, 0);
  GameManager::SetLanguage(Wrap(current, step, static_cast<int>(game.languages.size())));
  // Must follow SetLanguage, or the lines would be refreshed in the old language.
  LocalizedTextLine::RefreshAll();
  // The synced label is a translated line that ShowFrameRate wrote, so it is fetched again. A
  // plain cap can stay.
  if (vsync) ShowChosenFrameCap();
  Click();
}

// The flag flips only when there is a HUD to follow it, so the mark and the HUD object change
// together.
void SettingsMenu::ToggleHudOption() {
  if (!HudController::Instance) return;
  hudOption = !hudOption;
  Click();
  HudController::Instance->settingsToggled->SetActive(hudOption);
}

void SettingsMenu::DebugAddLife() {
  if (!LevelRun::Instance) return;
  Click();
  LevelRun::AddLife();
}

void SettingsMenu::DebugShowNpcMarkers() {
  if (!LevelRun::Instance) return;
  Click();
  LevelRun::SetNpcsActive(true);
}

// Lengthens the NPC timer rather than setting a flag, so a second call adds the same time again.
void SettingsMenu::DebugFreezeNpcs() {
  if (!LevelRun::Instance) return;
  Click();
  LevelRun::AddNpcTimer(kFreezeSeconds);
}

void SettingsMenu::DebugFastCharge() {
  if (!Player::Instance) return;
  Click();
  // Overwrites the charge time of every level of every item the player holds. The old times are
  // not kept, so nothing here can undo it.
  for (const Ref<ChargeAbility>& item : Player::Instance->items) {
    for (ChargeLevelSettings& level : item->levels) level.chargeSeconds = kFastChargeSeconds;
  }
}

// Takes the choices from the screen as it is now. `vsync` must be read before ShowFrameRate, which
// picks its text by it.
void SettingsMenu::ReadDisplay() {
  const Resolution current{Screen::width(), Screen::height()};
  // A window size that is not in the list selects the last entry.
  resolutionIndex = IndexOr(Screen::resolutions(), current, ResolutionCount() - 1);
  screenMode = static_cast<int>(Screen::fullScreenMode());
  vsync = Screen::vSyncCount() > 0;
  // A rate outside the caps selects index 1, yet the text below shows the real rate. At 75 the
  // player reads 75, and the next step up leads to 120.
  frameCapIndex = IndexOr(FrameRateCaps, Screen::targetFrameRate(), kDefaultFrameCapIndex);
  ShowResolution();
  ShowFrameRate(Screen::targetFrameRate());
}

// Both sliders must be set before OnVolumeChanged, which reads them back and hands the pair to
// GameManager. Called earlier, it would replace a stored volume with a slider's old value.
void SettingsMenu::ReadVolumes() {
  const Volumes stored = GameManager::GetVolumes();
  musicSlider->SetValue(stored.music);
  effectsSlider->SetValue(stored.effects);
  OnVolumeChanged();
}

void SettingsMenu::ShowResolution() {
  resolutionText->SetText(At(Screen::resolutions(), resolutionIndex).ToString());
}

void SettingsMenu::ShowFrameRate(int framesPerSecond) {
  frameRateText->SetText(vsync ? LocalizationTable::GetLine(kFrameRateKey, kSyncedLine)
                               : PrintNumber(framesPerSecond));
}

// Shows the pending cap, whereas ReadDisplay passes ShowFrameRate the rate in force.
void SettingsMenu::ShowChosenFrameCap() { ShowFrameRate(At(FrameRateCaps, frameCapIndex)); }

void SettingsMenu::Click() { audioSource->PlayOneShot(clickClip); }

}  // namespace hedgelight
