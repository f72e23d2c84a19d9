#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace hedgelight {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. It is listed up to and including the frame in which it lifts.
struct Touch {
  int fingerId = 0;       ///< The same from landing to lifting; free for another finger after that.
  Vector2 position;       ///< Screen pixels.
  Vector2 deltaPosition;  ///< Movement since the last frame.
  TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. Screen positions are pixels from the bottom left, y up.
///
/// A key never goes down and up in the same frame, nor does a finger: however brief a press is,
/// one frame sees it begin and a later one sees it end.
class Input {
 public:
  Input() = delete;

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  /// A named axis of tables/input.yaml, unsmoothed. Keys and sticks give -1..1; the mouse and its
  /// wheel give this frame's movement. A name that the table lacks is a fault.
  static float GetAxis(std::string_view name);

  /// A named button of tables/input.yaml, held while any of its keys is.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  /// For the rest of the frame, none of the button's keys has just gone down. They are still held.
  static void ConsumeButton(std::string_view name);

  static Vector2 mousePosition();
  /// Wheel notches turned in this frame; y is positive away from the player.
  static Vector2 mouseScrollDelta();

  /// Oldest finger first. Touches neither move the mouse nor press its buttons.
  static std::span<const Touch> touches();

  /// One name for each pad slot used so far. An unplugged pad leaves an empty name in its slot.
  static std::span<const std::string> GetJoystickNames();
};

}  // namespace hedgelight
