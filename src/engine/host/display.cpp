#include "engine/host/display.h"

#include <algorithm>

#include "engine/host/preferences.h"

namespace hedgelight {
namespace {

constexpr char kWidthKey[] = "screen.width";
constexpr char kHeightKey[] = "screen.height";
constexpr char kModeKey[] = "screen.mode";
constexpr char kVSyncKey[] = "screen.vSync";
constexpr char kFrameRateKey[] = "screen.frameRate";

constexpr int kLongestSide = 8192;

}  // namespace

Display::Display() {
  const DisplaySettings defaults;
  SetSettings({
      .resolution = {Preferences::GetInt(kWidthKey, defaults.resolution.width),
                     Preferences::GetInt(kHeightKey, defaults.resolution.height)},
      .mode = static_cast<FullScreenMode>(
          Preferences::GetInt(kModeKey, static_cast<int>(defaults.mode))),
      .vSync = Preferences::GetInt(kVSyncKey, defaults.vSync) != 0,
      .targetFrameRate = Preferences::GetInt(kFrameRateKey, defaults.targetFrameRate),
  });
}

void Display::SetSettings(const DisplaySettings& settings) {
  settings_ = settings;
  auto& [width, height] = settings_.resolution;
  width = std::clamp(width, kSmallestResolution.width, kLongestSide);
  height = std::clamp(height, kSmallestResolution.height, kLongestSide);
  settings_.mode =
      std::clamp(settings_.mode, FullScreenMode::ExclusiveFullScreen, FullScreenMode::Windowed);

  Preferences::SetInt(kWidthKey, width);
  Preferences::SetInt(kHeightKey, height);
  Preferences::SetInt(kModeKey, static_cast<int>(settings_.mode));
  Preferences::SetInt(kVSyncKey, settings_.vSync);
  Preferences::SetInt(kFrameRateKey, settings_.targetFrameRate);
}

}  // namespace hedgelight
