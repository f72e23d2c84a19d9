#pragma once

#include <cstdint>
#include <string>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace hedgelight {

/// Sticks run from -1 to 1 with y up, triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

/// Where input comes from: the window's devices and the tests both report here, and `Input` shows
/// the result from the next frame on, in the order reported. Positions are screen pixels, y up.
/// Pads and fingers go by any number that their reporter likes.
class InputFeed {
 public:
  InputFeed() = delete;

  /// Any key code, mouse buttons included.
  static void SetKey(KeyCode key, bool held);
  static void MoveMouse(Vector2 position);
  static void TurnWheel(Vector2 notches);

  static void BeginTouch(std::int64_t finger, Vector2 position);
  static void MoveTouch(std::int64_t finger, Vector2 position);
  static void EndTouch(std::int64_t finger);

  static void ConnectPad(int pad, std::string name);
  /// Releases whatever that pad held.
  static void DisconnectPad(int pad);
  static void SetPadButton(int pad, KeyCode button, bool held);
  /// A trigger pulled past half way also holds its key code.
  static void SetPadAxis(int pad, PadAxis axis, float value);

  /// Releases every key, centres every stick and cancels every touch.
  static void LoseFocus();
};

}  // namespace hedgelight
