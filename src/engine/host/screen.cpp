/*
 * Static access to the display state that `Display` holds, with nothing stored here. Setters for
 * the resolution, mode, vertical sync and frame rate go through `Change`, which hands over a
 * complete set of settings; the cursor's values are written straight into `Display`.
 */
#include "engine/host/screen.h"

#include <utility>

#include "engine/host/display.h"
#include "engine/host/format.h"

namespace hedgelight {
namespace {

const DisplaySettings& Settings() { return Display::Get().settings(); }

// Copies the current settings, replaces the one field that `setting` points to and passes the copy
// to `SetSettings`, so the other fields keep their values.
template <class T>
void Change(T DisplaySettings::*setting, T value) {
  DisplaySettings settings = Settings();
  settings.*setting = value;
  Display::Get().SetSettings(settings);
}

}  // namespace

std::string Resolution::ToString() const { return Format("{} x {}", width, height); }

int Screen::width() { return Display::Get().size.width; }
int Screen::height() { return Display::Get().size.height; }

const std::vector<Resolution>& Screen::resolutions() { return Display::Get().resolutions; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  Change(&DisplaySettings::resolution, {width, height});
  // A window may not get the size asked for, and draws at its old one until it has tried.
  if (!Display::Get().windowOpen) Display::Get().size = Settings().resolution;
  // The mode changes only when the covering state does. Asking for full screen while in
  // `ExclusiveFullScreen` keeps that mode, and asking for none keeps a `MaximizedWindow`
  // maximized.
  if (fullScreen != Screen::fullScreen()) {
    SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
  }
}

FullScreenMode Screen::fullScreenMode() { return Settings().mode; }
void Screen::SetFullScreenMode(FullScreenMode mode) { Change(&DisplaySettings::mode, mode); }

bool Screen::fullScreen() {
  return fullScreenMode() == FullScreenMode::ExclusiveFullScreen ||
         fullScreenMode() == FullScreenMode::FullScreenWindow;
}

int Screen::vSyncCount() { return Settings().vSync ? 1 : 0; }
// Any positive count just turns it on, so setting 2 reads back as 1.
void Screen::SetVSyncCount(int count) { Change(&DisplaySettings::vSync, count > 0); }

int Screen::targetFrameRate() { return Settings().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) {
  Change(&DisplaySettings::targetFrameRate, framesPerSecond);
}

bool Cursor::visible() { return Display::Get().cursorVisible; }
void Cursor::SetVisible(bool visible) { Display::Get().cursorVisible = visible; }
const Asset<Sprite>& Cursor::picture() { return Display::Get().cursorPicture; }
void Cursor::SetPicture(Asset<Sprite> picture) {
  Display::Get().cursorPicture = std::move(picture);
}

}  // namespace hedgelight
