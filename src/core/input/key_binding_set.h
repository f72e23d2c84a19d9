#pragma once

#include <optional>
#include <string_view>

#include "engine/input/key_code.h"

namespace hedgelight {

template <typename T>
class TypeInfo;

/// In the order of the fields of `KeyBindingSet`.
// clang-format off
enum class KeyAction {
  Confirm, Cancel, Left, Right, Up, Down, Pause, Previous, Next,
  Run, Hold, Interact, Panel, FirstUse, SecondUse, FirstCycle, SecondCycle,
};
// clang-format on

/// The action whose field in `KeyBindingSet` has this name.
std::optional<KeyAction> FindKeyAction(std::string_view name);

/// One key for each action.
struct KeyBindingSet {
  KeyCode confirm = KeyCode::None;
  KeyCode cancel = KeyCode::None;
  KeyCode left = KeyCode::None;
  KeyCode right = KeyCode::None;
  KeyCode up = KeyCode::None;
  KeyCode down = KeyCode::None;
  KeyCode pause = KeyCode::None;
  KeyCode previous = KeyCode::None;  ///< Turns back a page of a menu.
  KeyCode next = KeyCode::None;
  KeyCode run = KeyCode::None;   ///< Toggles between walking and running.
  KeyCode hold = KeyCode::None;  ///< Keeps the player's facing while held.
  KeyCode interact = KeyCode::None;
  KeyCode panel = KeyCode::None;  ///< Opens and closes the HUD's side panel.
  KeyCode firstUse = KeyCode::None;
  KeyCode secondUse = KeyCode::None;
  KeyCode firstCycle = KeyCode::None;
  KeyCode secondCycle = KeyCode::None;

  KeyCode KeyFor(KeyAction action) const;

  static void Describe(TypeInfo<KeyBindingSet>& type);
};

}  // namespace hedgelight
