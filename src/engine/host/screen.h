#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace hedgelight {

class Sprite;

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };
inline constexpr int kFullScreenModeCount = 4;

struct Resolution {
  int width = 0;
  int height = 0;

  /// "1280 x 720".
  std::string ToString() const;
  auto operator<=>(const Resolution&) const = default;
};

/// The surface that the game is drawn on: the window, or 1280 x 720 pixels when there is none.
/// Settings read back at once, reach the window before the next frame and are kept in the
/// preferences.
class Screen {
 public:
  /// What is drawn now, in real pixels, also on a high-density display. With a window, a new
  /// resolution shows here from the next frame on, as far as the window got it.
  static int width();
  static int height();

  /// The sizes that the display offers, smallest first. Never empty.
  static const std::vector<Resolution>& resolutions();
  static void SetResolution(int width, int height, bool fullScreen);

  static FullScreenMode fullScreenMode();
  static void SetFullScreenMode(FullScreenMode mode);
  /// Whether the mode is one of the two that cover the display.
  static bool fullScreen();

  /// 1 when frames wait for the display's refresh, else 0.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  /// The most frames a second while vertical sync is off; 0 or less for no cap.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

/// The mouse pointer over the window.
class Cursor {
 public:
  static bool visible();
  static void SetVisible(bool visible);
  /// What the pointer looks like; with none, it is whatever the desktop shows, which may be
  /// nothing like a pointer. The sprite's pivot is the point that clicks.
  static const Asset<Sprite>& picture();
  static void SetPicture(Asset<Sprite> picture);
};

}  // namespace hedgelight
