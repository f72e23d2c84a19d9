#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text_layout.h"

namespace hedgelight {

/// Wrapped UTF-8 text that shrinks to fit its rectangle. Sizes are in canvas units.
class Text : public Graphic {
 public:
  float fontSize = 24;
  float minFontSize = 12;  ///< Shrinking stops here.
  bool bold = false;
  Alignment alignment = Alignment::Center;
  bool wrap = true;
  float lineSpacing = 1;
  bool fitHeight = false;  ///< The rectangle takes the height of the lines.
  Vector2 shadow;          ///< The shadow's offset; zero for none.
  Color shadowColor{0, 0, 0, 0.5f};
  float outline = 0;  ///< The outline's width.
  Color outlineColor = Color::black;

  Text() { raycastTarget = false; }

  static void Describe(TypeInfo<Text>& type);

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  /// The lines as they fall in the rectangle now.
  const TextLayout& layout() const;
  /// Whether the text spills out of its rectangle even at `minFontSize`.
  bool overflows() const { return layout().overflows(); }

  bool Arrange() override;
  void Draw(Painter& painter, const Surroundings& surroundings) const override;

 private:
  const TextLayout& LayOut(Vector2 box) const;

  std::string text_;
  mutable TextLayout layout_;
};

}  // namespace hedgelight
