#pragma once

#include <string>

#include "engine/graphics/painter.h"
#include "engine/graphics/sdl_handles.h"
#include "engine/host/display.h"
#include "engine/input/sdl_input.h"

namespace hedgelight {

/// Keeps SDL's video running for as long as it lives.
class DisplayConnection {
 public:
  /// Throws `std::runtime_error`, with a one-line reason, when there is no display.
  DisplayConnection();
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;
};

/// The game's window. It feeds the input and follows the `Screen` and `Cursor` settings. It must
/// not outlive the engine or the connection.
class Window {
 public:
  Window(const DisplayConnection& connection, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Takes in what has happened since the last call. False once the player has closed the window.
  bool PollEvents();
  /// The most frames a second that are worth drawing; 0 or less for no limit.
  int frameRateLimit() const;

  Painter& painter() { return painter_; }

 private:
  void ApplySettings();
  void ApplyCursorPicture();
  void ApplyMode(const DisplaySettings& settings);
  void Measure();
  void RememberSize();

  SdlHandle<SDL_Window> window_;
  SdlHandle<SDL_Renderer> renderer_;
  Painter painter_;
  SdlInput input_;
  DisplaySettings applied_;
  Vector2 sizeInPoints_;  ///< Fewer than its pixels on a high-density display.
  SdlHandle<SDL_Cursor> cursor_;
  const Sprite* cursorPicture_ = nullptr;  ///< The one that `cursor_` shows.
};

}  // namespace hedgelight
