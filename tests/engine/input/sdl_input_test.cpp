/*
 * Puts hand-made events into SDL's queue, hands them one by one to SdlInput, runs a frame and
 * reads the result from Input. This covers the translation between the two: scancodes to key
 * codes, window points to drawn pixels, and pads that come and go. A test has to push before it
 * calls PumpAndStep, and read after it.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

/// SDL's own event queue, as a window on a display of double density would pump it.
class SdlInputTest : public EngineTest {
 protected:
  // SDL_PushEvent gives 0 for an event that a filter dropped and a negative number for an error,
  // so only 1 will do. The assertion ends just this helper, not the test that called it.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  void PumpAndStep() {
    // The window is 640 by 360 points but 1280 by 720 drawn pixels, so positions double. The queue
    // is emptied before the step, so all the pushed events reach the same frame.
    for (SDL_Event event; SDL_PollEvent(&event);) devices_.Handle(event, {640, 360}, {1280, 720});
    Step();
  }

 private:
  SdlInput devices_;
};

TEST_F(SdlInputTest, KeysGoByTheirPlaceOnTheKeyboardAndLetGoWithTheFocus) {
  const std::pair<SDL_Scancode, KeyCode> cases[] = {
      {SDL_SCANCODE_Z, KeyCode::Z},          {SDL_SCANCODE_9, KeyCode::Alpha9},
      {SDL_SCANCODE_0, KeyCode::Alpha0},     {SDL_SCANCODE_TAB, KeyCode::Tab},
      {SDL_SCANCODE_SLASH, KeyCode::Slash},  {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
      {SDL_SCANCODE_HOME, KeyCode::Home},    {SDL_SCANCODE_F12, KeyCode::F12},
      {SDL_SCANCODE_KP_9, KeyCode::Keypad9}, {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
      {SDL_SCANCODE_LALT, KeyCode::LeftAlt}, {SDL_SCANCODE_VOLUMEUP, KeyCode::None}};
  for (const auto& [scancode, key] : cases) {
    // Losing the focus releases the key of the case before. Without it, the loop below would find
    // two keys held.
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The sym is always y while the scancode changes, so a translation that went by the printed
    // letter would fail in each case.
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = scancode, .sym = SDLK_y}}});
    PumpAndStep();
    // Looks at all codes from 1 up, so a scancode that sets a second key fails too. The volume key
    // must set none.
    for (int code = 1; code < kKeyCodeCount; ++code) {
      EXPECT_EQ(Input::GetKey(KeyCode{code}), KeyCode{code} == key) << scancode << " as " << code;
    }
  }
}

TEST_F(SdlInputTest, TheMouseIsInDrawnPixelsFromTheBottomLeft) {
  Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}});
  // No motion event is pushed, so the position has to come from the button event itself. SDL
  // counts y down from the top: 60 points are 120 pixels, and 720 - 120 = 600.
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 60}});
  PumpAndStep();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
  EXPECT_EQ(Input::mousePosition(), (Vector2{200, 600}));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -1}));
}

TEST_F(SdlInputTest, ATouchIsNotAlsoAClickNorAClickATouch) {
  // SDL can send a touch a second time as mouse events marked SDL_TOUCH_MOUSEID, and a mouse click
  // as a touch marked SDL_MOUSE_TOUCHID. Both kinds of echo must be dropped, or one tap would
  // count twice.
  Push({.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .x = 160, .y = 90}});
  Push({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.25f, .y = 0.25f}});
  Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID}});
  PumpAndStep();
  ASSERT_EQ(Input::touches().size(), 1u);
  // SDL gives finger positions as fractions of the window: 0.25 * 1280 = 320, and (1 - 0.25) * 720
  // = 540 from the bottom.
  EXPECT_EQ(Input::touches()[0].position, (Vector2{320, 540}));
  EXPECT_FALSE(Input::GetKey(KeyCode::Mouse0));
  EXPECT_EQ(Input::mousePosition(), Vector2::zero);
}

TEST_F(SdlInputTest, APadPluggedInWhilePlayingWorksUntilItIsPulledOut) {
  // A pad that was pulled out leaves an empty name in its slot, so only names with text are
  // counted.
  const auto padCount = [] {
    return std::ranges::count_if(Input::GetJoystickNames(),
                                 [](const auto& name) { return !name.empty(); });
  };
  // Pads really plugged into the machine are taken in first, so that the later counts can be
  // compared with theirs.
  PumpAndStep();
  const auto realPads = padCount();

  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  PumpAndStep();
  EXPECT_EQ(padCount(), realPads + 1);

  // SDL finds a joystick by its instance id only once it has been opened, so this must come after
  // the pump that let SdlInput take in the new pad.
  SDL_Joystick* const pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
  // SDL's stick axis points down, so its minimum is a full push up and must read as +1 on
  // Vertical.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  PumpAndStep();
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::PadRightTrigger));
  EXPECT_FALSE(Input::GetKey(KeyCode::PadLeftTrigger));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);

  // The test never lets go of the button or the stick. Pulling out the pad has to end both.
  SDL_JoystickDetachVirtual(device);
  PumpAndStep();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::PadSouth));
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_EQ(padCount(), realPads);
}

}  // namespace
}  // namespace hedgelight
