/*
 * Holds the display settings that the game asks for and keeps them in step with the preferences.
 * Both the constructor and `SetSettings` go through `Apply`, which forces the size and mode into
 * range before storing them. Whether a resolution was ever chosen is tracked apart, so that a
 * first start can still pick its own window size.
 */
#include "engine/host/display.h"

#include <algorithm>
#include <limits>

#include "engine/host/preferences.h"

namespace hedgelight {
namespace {

constexpr char kWidthKey[] = "screen.width";
constexpr char kHeightKey[] = "screen.height";
constexpr char kModeKey[] = "screen.mode";
constexpr char kVSyncKey[] = "screen.vSync";
constexpr char kFrameRateKey[] = "screen.frameRate";

constexpr int kLongestSide = 8192;
/// What a window manager's frame and title bar may take, in pixels.
constexpr Resolution kDecorationRoom{16, 64};

}  // namespace

// With an area of 1920 x 1040 the room is 1904 x 976, so of 1280 x 720, 1600 x 900 and 1920 x 1080
// the second wins.
Resolution FirstWindowSize(Resolution area, const std::vector<Resolution>& sizes) {
  const Resolution room{area.width - kDecorationRoom.width, area.height - kDecorationRoom.height};
  Resolution best{0, 0};
  for (const Resolution& size : sizes) {
    if (size.width <= room.width && size.height <= room.height && size > best) best = size;
  }
  if (best.width > 0) return best;
  // The lower limit comes first here: on a very small display the result may exceed the room.
  return {std::max(room.width, kSmallestResolution.width),
          std::max(room.height, kSmallestResolution.height)};
}

Display::Display() {
  const DisplaySettings defaults;
  // Stands for an absent key. `Apply` never stores so low a width, as it clamps first.
  constexpr int kMissing = std::numeric_limits<int>::min();
  // Until a size has been chosen, the window picks one that fits the display.
  const bool stored = Preferences::GetInt(kWidthKey, kMissing) != kMissing;
  Apply(
      {
          .resolution = {Preferences::GetInt(kWidthKey, defaults.resolution.width),
                         Preferences::GetInt(kHeightKey, defaults.resolution.height)},
          .mode = static_cast<FullScreenMode>(
              Preferences::GetInt(kModeKey, static_cast<int>(defaults.mode))),
          .vSync = Preferences::GetInt(kVSyncKey, defaults.vSync) != 0,
          .targetFrameRate = Preferences::GetInt(kFrameRateKey, defaults.targetFrameRate),
      },
      stored);
}

void Display::SetSettings(const DisplaySettings& settings) { Apply(settings, true); }

void Display::Apply(const DisplaySettings& settings, bool keepResolution) {
  settings_ = settings;
  // Once true it stays true, whatever later calls pass.
  resolutionStored_ = resolutionStored_ || keepResolution;
  // These are references into `settings_`, so clamping them changes the stored settings.
  auto& [width, height] = settings_.resolution;
  width = std::clamp(width, kSmallestResolution.width, kLongestSide);
  height = std::clamp(height, kSmallestResolution.height, kLongestSide);
  // The stored number was cast without a check and may name no mode. The clamp relies on the order
  // of the enumerators.
  settings_.mode =
      std::clamp(settings_.mode, FullScreenMode::ExclusiveFullScreen, FullScreenMode::Windowed);

  // Writing the default size here before a choice would make the next start take it for one.
  if (resolutionStored_) {
    Preferences::SetInt(kWidthKey, width);
    Preferences::SetInt(kHeightKey, height);
  }
  Preferences::SetInt(kModeKey, static_cast<int>(settings_.mode));
  Preferences::SetInt(kVSyncKey, settings_.vSync);
  Preferences::SetInt(kFrameRateKey, settings_.targetFrameRate);
}

}  // namespace hedgelight
