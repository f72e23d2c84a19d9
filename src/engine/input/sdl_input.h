#pragma once

#include <vector>

#include "engine/math/vector2.h"

union SDL_Event;

namespace hedgelight {

/// Reports SDL's keyboard, mouse, touch, pad and focus events to the `InputFeed`, and keeps every
/// plugged-in pad open while it lives.
class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Takes any event and ignores those that are not input. The window's size comes in SDL's window
  /// coordinates and in the pixels drawn, which differ on a high-DPI display.
  void Handle(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize);

 private:
  void OpenPad(int deviceIndex);
  void ClosePad(int pad);

  bool padsAvailable_ = false;
  std::vector<int> openPads_;  ///< SDL's instance ids.
};

}  // namespace hedgelight
