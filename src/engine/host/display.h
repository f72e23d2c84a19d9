#pragma once

#include <vector>

#include "engine/host/screen.h"
#include "engine/host/service.h"

namespace hedgelight {

inline constexpr Resolution kDefaultResolution{1280, 720};
inline constexpr Resolution kSmallestResolution{640, 360};

struct DisplaySettings {
  Resolution resolution = kDefaultResolution;
  FullScreenMode mode = FullScreenMode::Windowed;
  bool vSync = true;
  int targetFrameRate = 60;

  bool operator==(const DisplaySettings&) const = default;
};

/// For a first start: the largest of `sizes` that fits in `area`, the part of the display that
/// windows may use, with room for the window's frame and title. When none fits, what does.
Resolution FirstWindowSize(Resolution area, const std::vector<Resolution>& sizes);

/// Where `Screen` and `Cursor` meet the window: the game writes what it wants, and the window, if
/// there is one, carries it out and writes back what it got.
class Display : public Service<Display> {
 public:
  /// Reads the settings from the preferences.
  Display();

  const DisplaySettings& settings() const { return settings_; }
  /// False until a resolution is kept in the preferences, by an earlier run or by this one.
  bool resolutionStored() const { return resolutionStored_; }
  /// Also puts them into the preferences.
  void SetSettings(const DisplaySettings& settings);

  /// What the game is drawn at: what an open window measured, or else the chosen resolution.
  Resolution size = kDefaultResolution;
  bool windowOpen = false;  ///< Then the window alone writes `size`.
  std::vector<Resolution> resolutions{{960, 540}, kDefaultResolution, {1600, 900}, {1920, 1080}};
  bool cursorVisible = true;
  Asset<Sprite> cursorPicture;

 private:
  void Apply(const DisplaySettings& settings, bool keepResolution);

  DisplaySettings settings_;
  bool resolutionStored_ = false;
};

}  // namespace hedgelight
