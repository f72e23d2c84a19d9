/*
 * Measures a text's letters in ems, then breaks them into lines at smaller and smaller font sizes
 * until they fit the box. Ems do not depend on the font size, so Set measures once and each try
 * only repeats BreakLines. Lines are index ranges into `letters_`, so the two belong to the same
 * Set.
 */
#include "engine/widgets/text_layout.h"

#include <optional>

#include "engine/host/utf8.h"
#include "engine/widgets/font.h"
#include "engine/widgets/rect_math.h"
#include "engine/widgets/typesetter.h"

namespace hedgelight {
namespace {

constexpr float kShrinkStep = 1;
/// Taller than any canvas, and still few enough steps to shrink from.
constexpr float kLargestFontSize = 2000;

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vector2 box) {
  if (text == text_ && style == style_ && box.x == box_.x && box.y == box_.y) return;
  text_ = text;
  style_ = style;
  box_ = box;
  MeasureLetters(Typesetter::Get().font(style.bold));
  ShrinkToFit();
}

std::span<const TextLayout::Letter> TextLayout::LettersOf(const Line& line) const {
  return std::span(letters_).subspan(line.begin, line.end - line.begin);
}

Vector2 TextLayout::PenStart(std::size_t line, const Rect& area) const {
  // The alignment's x is 0, 0.5 or 1: a line of 60 units centred in an area of 100 starts 20 units
  // in.
  const float spare = area.width - lines_[line].width * fontSize_;
  const float drop = Font::kAscent * fontSize_ + static_cast<float>(line) * linePitch();
  return {area.x + spare * PointOf(style_.alignment).x, BoundsIn(area).yMax() - drop};
}

Rect TextLayout::BoundsIn(const Rect& area) const {
  return AlignedIn(area, extent_, PointOf(style_.alignment));
}

void TextLayout::MeasureLetters(Font& font) {
  letters_.clear();
  char32_t previous = U' ';
  for (std::size_t at = 0; at < text_.size();) {
    char32_t code = Utf8::Next(text_, at);
    if (code == U'\t') code = U' ';
    // A dropped control character leaves `previous` alone, so the letters on either side of it are
    // kerned as neighbours.
    if (code < U' ' && code != U'\n') continue;
    const bool kerned = previous > U' ' && code > U' ';
    letters_.push_back({code, kerned ? font.Kerning(previous, code) : 0, font.Advance(code)});
    previous = code;
  }
}

void TextLayout::ShrinkToFit() {
  // Neither bound goes below 1, so dividing by `fontSize_` is always possible.
  const float smallest = Mathf::Max(style_.minSize, kShrinkStep);
  fontSize_ = Mathf::Clamp(style_.size, kShrinkStep, kLargestFontSize);
  // A long word reads better small than split, so splitting is the last resort.
  for (BreakLines(false); overflows() && fontSize_ > smallest; BreakLines(false)) {
    // The last step lands exactly on `smallest`, even when that is a fraction: 13, then 12.5.
    fontSize_ = Mathf::Max(fontSize_ - kShrinkStep, smallest);
  }
  if (overflows()) BreakLines(true);
}

void TextLayout::BreakLines(bool splitLongWords) {
  lines_.clear();
  extent_ = {};
  if (letters_.empty()) return;

  // In ems, like the letters: a box 240 wide at size 24 has room for 10. Without wrapping, only
  // newlines end a line.
  const float room = style_.wrap ? box_.x / fontSize_ : Mathf::Infinity;
  for (std::size_t next = 0; next < letters_.size();) {
    next = AddLine(next, room, splitLongWords);
    extent_.x = Mathf::Max(extent_.x, lines_.back().width * fontSize_);
  }
  extent_.y = Font::kLineHeight * fontSize_ + static_cast<float>(lines_.size() - 1) * linePitch();
}

std::size_t TextLayout::AddLine(std::size_t begin, float room, bool splitLongWords) {
  // Spaces at the end stay out of the range and the width, so they affect neither fitting nor
  // alignment.
  Line line{begin, begin, 0};  // Up to the last letter with ink.
  std::optional<Line> atLastBreak;
  std::size_t afterLastBreak = begin;
  float pen = 0;

  std::size_t at = begin;
  for (; at < letters_.size() && letters_[at].code != U'\n'; ++at) {
    const Letter& letter = letters_[at];
    pen += letter.kerning + letter.advance;
    if (letter.code != U' ') {
      // A word with no break before it runs past the room unless splitting is allowed, and
      // `overflows()` then reports it. A split needs one letter on the line first, or a very
      // narrow box would never let the text advance.
      if (pen > room && (atLastBreak || (splitLongWords && line.end > begin))) {
        lines_.push_back(atLastBreak.value_or(line));
        return atLastBreak ? afterLastBreak : at;
      }
      line = {begin, at + 1, pen};
    }
    // A hyphen at the start of a line or after a space, as in "-5", is not a place to break.
    const bool isHyphen = letter.code == U'-' && at > begin && letters_[at - 1].code != U' ';
    if ((letter.code == U' ' || isHyphen) && line.end > begin) {
      atLastBreak = line;
      afterLastBreak = at + 1;
    }
  }
  lines_.push_back(line);
  // Steps over the newline, or past the end of the text, which ends the caller's loop.
  return at + 1;
}

float TextLayout::linePitch() const { return Font::kLineHeight * fontSize_ * style_.lineSpacing; }

}  // namespace hedgelight
