#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace hedgelight {

/// A side, a corner or the middle of a rectangle.
enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

constexpr std::string_view EnumNames(Alignment) {
  return "top-left top top-right left center right bottom-left bottom bottom-right";
}

/// The point that an alignment names: 0..1 from the rectangle's bottom left.
constexpr Vector2 PointOf(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// What decides where a text's letters go. Sizes are in the units of the box that holds it.
struct TextStyle {
  float size = 24;
  float minSize = 12;  ///< A text too large for its box shrinks, down to this.
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;
  Alignment alignment = Alignment::Center;

  bool operator==(const TextStyle&) const = default;
};

/// What a text is drawn with. A shadow without an offset or an outline without a width is left out.
struct TextInk {
  Color color = Color::white;
  Vector2 shadowOffset;
  Color shadowColor = Color::black;
  float outlineWidth = 0;
  Color outlineColor = Color::black;
};

}  // namespace hedgelight
