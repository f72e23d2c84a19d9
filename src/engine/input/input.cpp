/*
 * Answers questions about the current frame from `InputState`. Key edges come from comparing
 * whether a key is held with whether it was held before, and named buttons apply the same key
 * tests to each key that the map lists for them.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_state.h"

namespace hedgelight {
namespace {

const std::vector<KeyCode>& KeysOf(std::string_view button) {
  return InputState::Get().map().Button(button);
}

}  // namespace

bool Input::GetKey(KeyCode key) { return InputState::Get().IsHeld(key); }
bool Input::GetKeyDown(KeyCode key) { return GetKey(key) && !InputState::Get().WasHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return !GetKey(key) && InputState::Get().WasHeld(key); }

float Input::GetAxis(std::string_view name) {
  InputState& state = InputState::Get();
  return state.Read(state.map().Axis(name));
}

bool Input::GetButton(std::string_view name) { return std::ranges::any_of(KeysOf(name), GetKey); }

// One key going down is enough, even while another key of the same button is already held.
bool Input::GetButtonDown(std::string_view name) {
  return std::ranges::any_of(KeysOf(name), GetKeyDown);
}

// Works key by key, so another button that shares one of these keys is affected too.
void Input::ConsumeButton(std::string_view name) {
  for (const KeyCode key : KeysOf(name)) InputState::Get().ConsumePress(key);
}

Vector2 Input::mousePosition() { return InputState::Get().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return InputState::Get().wheel(); }
std::span<const Touch> Input::touches() { return InputState::Get().touches(); }
std::span<const std::string> Input::GetJoystickNames() { return InputState::Get().padNames(); }

}  // namespace hedgelight
