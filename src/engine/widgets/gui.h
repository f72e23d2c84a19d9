#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/widgets/text_style.h"

namespace hedgelight {

template <class T>
class TypeInfo;

struct GUIStyle {
  float fontSize = 14;  ///< Pixels.
  bool bold = false;
  Alignment alignment = Alignment::TopLeft;
  Color color = Color::white;

  static void Describe(TypeInfo<GUIStyle>& type);
};

/// Immediate-mode controls for developer tools, to be called from `OnGUI`. They cover everything
/// else. Areas are screen pixels from the top left, with y down.
class GUI {
 public:
  GUI() = delete;

  static void Label(const Rect& area, std::string_view text, const GUIStyle& style = {});
  /// True in the frame in which it is clicked.
  static bool Button(const Rect& area, std::string_view text);
  /// Gives back `value`, flipped in the frame in which it is clicked.
  static bool Toggle(const Rect& area, bool value, std::string_view text);
};

}  // namespace hedgelight
