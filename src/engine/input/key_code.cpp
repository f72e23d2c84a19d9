/*
 * Maps key names in data files to KeyCode values through a table of runs. Each run gives the code
 * of its first name, and the names after it count up by one, so the table depends on the numbering
 * of the enum.
 */
#include "engine/input/key_code.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/data_node.h"

namespace hedgelight {
namespace {

/// The names of keys that are numbered in a row.
struct NameRun {
  KeyCode first;
  std::string_view names;
};

// A run has to stop where KeyCode skips numbers. Codes come from counting, so leaving a name out
// would shift those after it.
constexpr NameRun kNameRuns[] = {
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::Comma, "Comma Minus Period Slash"},
    {KeyCode::Alpha0, "Alpha0 Alpha1 Alpha2 Alpha3 Alpha4 Alpha5 Alpha6 Alpha7 Alpha8 Alpha9"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::LeftBracket, "LeftBracket Backslash RightBracket"},
    {KeyCode::BackQuote, "BackQuote A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0 Keypad1 Keypad2 Keypad3 Keypad4 Keypad5 Keypad6 Keypad7 Keypad8"},
    {KeyCode::Keypad9, "Keypad9 KeypadPeriod KeypadDivide KeypadMultiply KeypadMinus KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::UpArrow, "UpArrow DownArrow RightArrow LeftArrow Insert Home End PageUp PageDown"},
    {KeyCode::F1, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12"},
    {KeyCode::RightShift, "RightShift LeftShift RightControl LeftControl RightAlt LeftAlt"},
    {KeyCode::Mouse0, "Mouse0 Mouse1 Mouse2"},
    {KeyCode::PadSouth, "PadSouth PadEast PadWest PadNorth PadLeftShoulder PadRightShoulder"},
    {KeyCode::PadBack, "PadBack PadStart PadLeftStick PadRightStick"},
    {KeyCode::PadUp, "PadUp PadDown PadLeft PadRight PadLeftTrigger PadRightTrigger"},
};

}  // namespace

void ReadValue(KeyCode& key, const DataNode& node, LoadContext&) {
  // The binding copies the run, so the inner loop can eat names from the front. For "Tab", the
  // second run starts at 8 with Backspace, and one step on gives 9.
  for (auto [first, names] : kNameRuns) {
    for (int code = static_cast<int>(first); !names.empty(); ++code) {
      const std::string_view name = names.substr(0, names.find(' '));
      if (name == node.AsText()) {
        key = static_cast<KeyCode>(code);
        return;
      }
      // The last name has no space after it; the limit stops the cut at the end of the text.
      names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
  }
  node.Expected("a key such as W, Alpha1, LeftArrow, Mouse0 or PadSouth");
}

}  // namespace hedgelight
