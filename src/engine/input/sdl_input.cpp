/*
 * Translates SDL events into InputFeed calls: scancodes into KeyCode, window coordinates into
 * screen pixels with y up, and integer axis values into fractions. SdlInput::Handle picks a helper
 * by event type, and the helpers hold no state. openPads_ lists the pads this object opened;
 * OpenPad and ClosePad keep it in step with SDL's device events, and the destructor closes what is
 * left before it shuts the subsystem down.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/host/log.h"
#include "engine/input/input_feed.h"

namespace hedgelight {
namespace {

/// Keys that SDL and `KeyCode` both number in a row.
struct KeyRun {
  SDL_Scancode scancode;
  KeyCode first;
  KeyCode last = first;
};

constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, KeyCode::A, KeyCode::Z},
    {SDL_SCANCODE_1, KeyCode::Alpha1, KeyCode::Alpha9},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_F1, KeyCode::F1, KeyCode::F12},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace, KeyCode::Tab},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_PERIOD, KeyCode::Period, KeyCode::Slash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1, KeyCode::Keypad9},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide, KeyCode::KeypadEnter},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
};

/// In the order of `SDL_GameControllerButton`.
constexpr KeyCode kPadButtons[] = {
    KeyCode::PadSouth,        KeyCode::PadEast,          KeyCode::PadWest,
    KeyCode::PadNorth,        KeyCode::PadBack,          KeyCode::None,
    KeyCode::PadStart,        KeyCode::PadLeftStick,     KeyCode::PadRightStick,
    KeyCode::PadLeftShoulder, KeyCode::PadRightShoulder, KeyCode::PadUp,
    KeyCode::PadDown,         KeyCode::PadLeft,          KeyCode::PadRight,
};

// Shifts the scancode by the distance between the two numberings and accepts the run if the result
// lies inside it. SDL_SCANCODE_C comes two after SDL_SCANCODE_A, so it gives KeyCode::A + 2, which
// is C. A scancode in no run gives None.
KeyCode KeyAt(SDL_Scancode scancode) {
  for (const KeyRun& run : kKeyRuns) {
    const auto key = static_cast<KeyCode>(static_cast<int>(run.first) + scancode - run.scancode);
    if (key >= run.first && key <= run.last) return key;
  }
  return KeyCode::None;
}

KeyCode MouseKey(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return KeyCode::Mouse0;
  if (button == SDL_BUTTON_RIGHT) return KeyCode::Mouse1;
  return button == SDL_BUTTON_MIDDLE ? KeyCode::Mouse2 : KeyCode::None;
}

/// SDL counts from the top left, and not in the pixels drawn.
void ReportMouse(Sint32 x, Sint32 y, Vector2 windowSize, Vector2 screenSize) {
  // A window without area would mean dividing by zero, so the last position stays.
  if (windowSize.x <= 0 || windowSize.y <= 0) return;
  const Vector2 scale{screenSize.x / windowSize.x, screenSize.y / windowSize.y};
  // In an 800 by 600 window drawn at 1600 by 1200, the point (100, 50) becomes (200, 1200 - 100) =
  // (200, 1100).
  InputFeed::MoveMouse({x * scale.x, screenSize.y - y * scale.y});
}

bool IsTouchPad(SDL_TouchID device) {
  // SDL may crash when asked about a device that it does not list.
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) != device) continue;
    return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
  }
  return false;
}

void ReportFinger(const SDL_TouchFingerEvent& event, Vector2 screenSize) {
  // Neither the mouse in disguise nor a laptop's touch pad is a finger on the screen.
  if (event.touchId == SDL_MOUSE_TOUCHID || IsTouchPad(event.touchId)) return;

  // SDL gives finger positions as fractions from the top left: (0.25, 0.25) on 1600 by 1200
  // becomes (400, 900).
  const Vector2 position = Vector2::Scale({event.x, 1 - event.y}, screenSize);
  if (event.type == SDL_FINGERDOWN) return InputFeed::BeginTouch(event.fingerId, position);
  // A lifting finger reports its last position first, because InputState ignores moves of a touch
  // that has ended.
  InputFeed::MoveTouch(event.fingerId, position);
  if (event.type == SDL_FINGERUP) InputFeed::EndTouch(event.fingerId);
}

void ReportPadButton(const SDL_ControllerButtonEvent& event) {
  // SDL can name buttons past the end of the table, such as paddles; these are dropped.
  if (event.button >= std::size(kPadButtons)) return;
  InputFeed::SetPadButton(event.which, kPadButtons[event.button], event.state == SDL_PRESSED);
}

void ReportPadAxis(const SDL_ControllerAxisEvent& event) {
  if (event.axis >= kPadAxisCount) return;
  const auto axis = static_cast<PadAxis>(event.axis);  // Both list them in the same order.
  // SDL's range is lopsided: -32768 / 32767 falls just below -1, hence the limit.
  const float value = Mathf::Max(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
  // SDL's sticks count downwards as positive, the feed upwards.
  const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
  InputFeed::SetPadAxis(event.which, axis, pointsDown ? -value : value);
}

}  // namespace

SdlInput::SdlInput() {
  // Makes SDL report face buttons by position, as PadSouth and its neighbours need, even on a pad
  // whose labels are swapped.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Pads that are already plugged in announce themselves with events, like those that come later.
  padsAvailable_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padsAvailable_) Log::Warning("Game pads are not available: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
  // Looking a pad up by its instance id works while SDL has it open, so this must precede the
  // shutdown.
  for (const int pad : openPads_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
  if (padsAvailable_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the down event while a key is held; InputState drops a report that matches the
      // present state.
      return InputFeed::SetKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_MOUSEMOTION:
      // SDL makes mouse events out of touches; the finger events already cover these.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return ReportMouse(event.motion.x, event.motion.y, windowSize, screenSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      // Position goes before button: InputState holds back mouse moves once a mouse button has
      // changed in the frame, so the other order would show the click at the old place.
      ReportMouse(event.button.x, event.button.y, windowSize, screenSize);
      return InputFeed::SetKey(MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ReportFinger(event.tfinger, screenSize);
    case SDL_CONTROLLERDEVICEADDED:
      return OpenPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return ClosePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return ReportPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return ReportPadAxis(event.caxis);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::LoseFocus();
      return;
  }
}

void SdlInput::OpenPad(int deviceIndex) {
  // An added event carries a device index, a removed event an instance id. The index can shift as
  // pads come and go, so the id is what gets stored.
  const int pad = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL counts opens, so a second one here would need a second close.
  if (std::ranges::count(openPads_, pad) > 0) return;
  SDL_GameController* const controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return Log::Warning("Cannot open a game pad: {}", SDL_GetError());

  openPads_.push_back(pad);
  // An empty name would read as an empty slot.
  const char* const name = SDL_GameControllerName(controller);
  InputFeed::ConnectPad(pad, name && *name ? name : "Game pad");
}

void SdlInput::ClosePad(int pad) {
  // Erasing the id here also keeps the destructor from closing the pad again.
  if (std::erase(openPads_, pad) == 0) return;
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
  InputFeed::DisconnectPad(pad);
}

}  // namespace hedgelight
