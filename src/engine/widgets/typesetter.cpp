/*
 * Draws laid-out text as textured quads, in one pass for each ink: shadow, outline, then face, so
 * that later coats cover earlier ones. Draw chooses the raster size and whether letters land on
 * whole pixels. DrawLetters then walks the lines, takes each glyph from the shared atlas and moves
 * a pen along.
 */
#include "engine/widgets/typesetter.h"

#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/widgets/text_layout.h"

namespace hedgelight {
namespace {

/// Animated text is rasterised at this many sizes for each doubling.
constexpr float kSizesPerOctave = 3;

// Rounds up, so that glyphs are scaled down rather than up: 22 pixels becomes 2^(14/3), about
// 25.4.
float NextRasterSize(float pixels) {
  return std::exp2(std::ceil(std::log2(pixels) * kSizesPerOctave) / kSizesPerOctave);
}

}  // namespace

/// One coat of ink over the whole text: its shadow, its outline or its face.
struct Typesetter::Pass {
  Affine toScreen;
  Color color;
  int pixelSize = 0;
  int outline = 0;
  bool onWholePixels = false;
};

Font& Typesetter::font(bool bold) {
  std::optional<Font>& font = bold ? bold_ : regular_;
  if (!font) font.emplace(bold ? HEDGELIGHT_BOLD_FONT : HEDGELIGHT_REGULAR_FONT);
  return *font;
}

void Typesetter::Draw(Painter& painter, const TextLayout& layout, const Rect& area,
                      const TextInk& ink, const Affine& toScreen, float restingScale) {
  const float pixels = layout.fontSize() * toScreen.scale();
  // Below one pixel there is nothing to see, and a size of zero has no logarithm for
  // `NextRasterSize`.
  if (layout.lines().empty() || pixels < 1) return;

  Pass face{toScreen, ink.color};
  face.onWholePixels = toScreen.upright() && pixels <= GlyphAtlas::kLargestSize &&
                       Mathf::Approximately(toScreen.xAxis.x, restingScale) &&
                       Mathf::Approximately(toScreen.yAxis.y, restingScale);
  face.pixelSize =
      Mathf::Min(Mathf::RoundToInt(face.onWholePixels ? pixels : NextRasterSize(pixels)),
                 GlyphAtlas::kLargestSize);

  Pass outline = face;
  outline.color = ink.outlineColor;
  if (ink.outlineWidth > 0) {
    // From layout units to raster pixels: a width of 2 at font size 24, rasterised at 48, gives 4.
    // The clamp below keeps a thin outline from rounding away to nothing.
    const float width = ink.outlineWidth / layout.fontSize() * static_cast<float>(face.pixelSize);
    outline.outline = Mathf::Clamp(Mathf::RoundToInt(width), 1, GlyphAtlas::kWidestOutline);
  }

  if (ink.shadowOffset != Vector2::zero) {
    // Copied from the outline's pass, so the shadow is as wide as the outlined letters.
    Pass shadow = outline;
    shadow.color = ink.shadowColor;
    // The offset goes through the transform, so the shadow turns and scales with the text.
    shadow.toScreen.origin = toScreen.Apply(ink.shadowOffset);
    DrawLetters(painter, layout, area, shadow);
  }
  if (outline.outline > 0) DrawLetters(painter, layout, area, outline);
  DrawLetters(painter, layout, area, face);
}

void Typesetter::DrawLetters(Painter& painter, const TextLayout& layout, const Rect& area,
                             const Pass& pass) {
  Font& face = font(layout.style().bold);
  // One em along the line in screen pixels, which turns the letters' ems into pen movement.
  const Vector2 em = pass.toScreen.xAxis * layout.fontSize();
  const float unitsPerPixel = layout.fontSize() / static_cast<float>(pass.pixelSize);

  for (std::size_t line = 0; line < layout.lines().size(); ++line) {
    Vector2 pen = pass.toScreen.Apply(layout.PenStart(line, area));
    // Starting on a whole pixel keeps the letters of a moving text from shuffling.
    if (pass.onWholePixels) pen = SnapToPixel(pen);

    for (const TextLayout::Letter& letter : layout.LettersOf(layout.lines()[line])) {
      pen += em * letter.kerning;
      const auto& glyph = atlas_.Find({&face, letter.code, pass.pixelSize, pass.outline});
      // Only the glyph's place is rounded, not the pen, so rounding errors do not add up along the
      // line.
      const Affine at = pass.onWholePixels ? Affine{SnapToPixel(pen)}
                                           : Affine{pen, pass.toScreen.xAxis * unitsPerPixel,
                                                    pass.toScreen.yAxis * unitsPerPixel};
      // A glyph without a page draws nothing but still moves the pen.
      if (glyph.page) {
        painter.DrawTexture(*glyph.page, at.Corners(glyph.area), pass.color, glyph.part);
      }
      pen += em * letter.advance;
    }
  }
}

}  // namespace hedgelight
