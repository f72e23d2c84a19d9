#pragma once

namespace hedgelight {

class DataNode;
class LoadContext;

/// A key, a mouse button or a game-pad button. Printable keys are numbered by their character and
/// named for their place on a US keyboard, so W, A, S and D form a cross on every layout. Scene
/// files write a key by the name it has here.
// clang-format off
enum class KeyCode {
  None = 0,
  Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Quote = 39, Comma = 44, Minus, Period, Slash,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,

  /// The left, right and middle mouse buttons.
  Mouse0 = 323, Mouse1, Mouse2,

  /// Held while any pad holds them. The four face buttons go by their position.
  PadSouth = 330, PadEast, PadWest, PadNorth,
  PadLeftShoulder, PadRightShoulder, PadBack, PadStart, PadLeftStick, PadRightStick,
  PadUp, PadDown, PadLeft, PadRight, PadLeftTrigger, PadRightTrigger,
};
// clang-format on

/// One more than the highest key code.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::PadRightTrigger) + 1;

/// Reads a key by its name in a scene or asset file.
void ReadValue(KeyCode& key, const DataNode& node, LoadContext& context);

}  // namespace hedgelight
