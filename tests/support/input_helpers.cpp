/*
 * Acts as the player's hands by changing the state in `InputFeed` and stepping the running engine.
 * A press and its release fall in different frames, since the game could miss a key that went down
 * and up between two.
 */
#include "support/input_helpers.h"

#include "engine/host/engine.h"

namespace hedgelight {
namespace {

void Step() { Engine::Get().Step(1.0f / 60.0f); }

}  // namespace

void TiltStick(Vector2 tilt) {
  InputFeed::ConnectPad(kTestPad, "Test pad");
  InputFeed::SetPadAxis(kTestPad, PadAxis::LeftX, tilt.x);
  InputFeed::SetPadAxis(kTestPad, PadAxis::LeftY, tilt.y);
}

void Tap(KeyCode key) {
  Press(key);
  Step();
  Release(key);
  Step();
}

void Click(Vector2 position, KeyCode button) {
  InputFeed::MoveMouse(position);
  Tap(button);
}

void Drag(Vector2 from, Vector2 to) {
  InputFeed::MoveMouse(from);
  Press(KeyCode::Mouse0);
  Step();
  InputFeed::MoveMouse(to);
  // A frame with the button still down, so that the move is seen as part of the drag.
  Step();
  Release(KeyCode::Mouse0);
  Step();
}

void TouchAt(Vector2 position) {
  constexpr int kFinger = 0;
  InputFeed::BeginTouch(kFinger, position);
  Step();
  InputFeed::EndTouch(kFinger);
  Step();
}

}  // namespace hedgelight
