#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/widgets/text_style.h"

namespace hedgelight {

class Font;

/// A text broken into lines and shrunk to fit a box. It is worked out again only when the text, its
/// style or the box has changed.
class TextLayout {
 public:
  struct Letter {
    char32_t code = 0;
    float kerning = 0;  ///< Ems, towards the letter before it.
    float advance = 0;  ///< Ems.
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Ems.
  };

  /// A box of infinite height holds any number of lines.
  void Set(std::string_view text, const TextStyle& style, Vector2 box);

  const TextStyle& style() const { return style_; }
  /// The size after shrinking.
  float fontSize() const { return fontSize_; }
  /// The room that the lines take up.
  Vector2 extent() const { return extent_; }
  /// Whether the text is too large for the box even at its smallest size.
  bool overflows() const { return extent_.x > box_.x + kSlack || extent_.y > box_.y + kSlack; }

  std::span<const Line> lines() const { return lines_; }
  std::span<const Letter> LettersOf(const Line& line) const;
  /// The left end of a line's baseline when the text is aligned within `area`.
  Vector2 PenStart(std::size_t line, const Rect& area) const;
  /// Where the lines lie when the text is aligned within `area`.
  Rect BoundsIn(const Rect& area) const;

 private:
  static constexpr float kSlack = 0.01f;

  void MeasureLetters(Font& font);
  void ShrinkToFit();
  void BreakLines(bool splitLongWords);
  /// Appends the line that begins at `begin`, and says where the next one begins.
  std::size_t AddLine(std::size_t begin, float room, bool splitLongWords);
  float linePitch() const;

  std::string text_;
  TextStyle style_;
  Vector2 box_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float fontSize_ = 0;
  Vector2 extent_;
};

}  // namespace hedgelight
