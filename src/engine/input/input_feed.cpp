/*
 * Turns input events into reports and posts them to `InputState`, keeping no state of its own. Pad
 * buttons travel as the same `KeyChanged` report as keys, with the pad's number added, and
 * triggers are reported both as an axis and as a key.
 */
#include "engine/input/input_feed.h"

#include "engine/input/input_state.h"

namespace hedgelight {
namespace {

// The gap keeps a trigger that rests near the threshold from chattering.
constexpr float kTriggerPressedAbove = 0.5f;
constexpr float kTriggerReleasedBelow = 0.4f;

void Post(InputState::Report report) { InputState::Get().Post(std::move(report)); }

}  // namespace

void InputFeed::SetKey(KeyCode key, bool held) { Post(InputState::KeyChanged{key, held}); }
void InputFeed::MoveMouse(Vector2 position) { Post(InputState::MouseMoved{position}); }
void InputFeed::TurnWheel(Vector2 notches) { Post(InputState::WheelTurned{notches}); }

void InputFeed::BeginTouch(std::int64_t finger, Vector2 position) {
  Post(InputState::TouchBegan{finger, position});
}

void InputFeed::MoveTouch(std::int64_t finger, Vector2 position) {
  Post(InputState::TouchMoved{finger, position});
}

void InputFeed::EndTouch(std::int64_t finger) { Post(InputState::TouchEnded{finger}); }

void InputFeed::ConnectPad(int pad, std::string name) {
  Post(InputState::PadConnected{pad, std::move(name)});
}

void InputFeed::DisconnectPad(int pad) { Post(InputState::PadDisconnected{pad}); }

void InputFeed::SetPadButton(int pad, KeyCode button, bool held) {
  Post(InputState::KeyChanged{button, held, pad});
}

void InputFeed::SetPadAxis(int pad, PadAxis axis, float value) {
  Post(InputState::PadAxisMoved{pad, axis, value});
  if (axis != PadAxis::LeftTrigger && axis != PadAxis::RightTrigger) return;

  const KeyCode key =
      axis == PadAxis::LeftTrigger ? KeyCode::PadLeftTrigger : KeyCode::PadRightTrigger;
  if (value > kTriggerPressedAbove) SetPadButton(pad, key, true);
  if (value < kTriggerReleasedBelow) SetPadButton(pad, key, false);
}

void InputFeed::LoseFocus() { Post(InputState::FocusLost{}); }

}  // namespace hedgelight
