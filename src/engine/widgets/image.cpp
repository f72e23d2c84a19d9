/*
 * Draws a sprite or plain rectangle, wholly or as far as its fill amount reaches. `Draw` picks the
 * sprite and its corners, then takes one of three ways: a sweep for a partly filled dial, slicing
 * for a sprite with a border, or a simple part. Parts are shares of the whole, 0..1 from the
 * bottom left, and the same share selects both the place on screen and the piece of the picture.
 */
#include "engine/widgets/image.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/rect_math.h"

namespace hedgelight {
namespace {

constexpr float kHalf = 0.5f;
constexpr float kMostSweepRows = 1024;

struct Span {
  float from = 0;
  float to = 0;
};

/// The share of the picture that a straight fill shows.
Rect FilledPart(FillMethod fill, float amount) {
  switch (fill) {
    case FillMethod::Right:
      return {0, 0, amount, 1};
    case FillMethod::Left:
      return {1 - amount, 0, amount, 1};
    case FillMethod::Up:
      return {0, 0, 1, amount};
    case FillMethod::Down:
      return {0, 1 - amount, 1, amount};
    default:
      return Painter::kWhole;
  }
}

/// The part of a row, in the right half of a dial, that a hand has passed after so many turns.
/// Rows are `height` above the middle, and the answer is measured rightwards from it.
Span SweptSpan(float turns, float height) {
  // The hand starts at the top and turns through a unit square, so the sweep stretches with the
  // picture. After 0.125 turns the tangent is 1, and a row at height 0.25 is passed from 0 to
  // 0.25.
  if (turns <= 0) return {};
  if (turns >= kHalf) return {0, kHalf};
  const float angle = turns * 2 * Mathf::PI;
  const float hand = Mathf::Clamp(height * Mathf::Tan(angle), 0.0f, kHalf);
  if (Mathf::Cos(angle) > 0) return {0, height > 0 ? hand : 0};
  // The hand now points down: rows above the middle are passed entirely, lower ones from the hand
  // outwards. After 0.375 turns the tangent is -1, and height -0.25 gives 0.25 to 0.5.
  return {height > 0 ? 0 : hand, kHalf};
}

void DrawPart(Painter& painter, const Sprite* sprite, const Quad& whole, Color color,
              const Rect& part) {
  if (sprite) {
    painter.DrawSprite(*sprite, PartOf(whole, part), color, part);
  } else {
    painter.FillQuad(PartOf(whole, part), color);
  }
}

/// Row by row, since a fan of triangles would fray the picture where there is no GPU.
void DrawSweep(Painter& painter, const Sprite* sprite, Quad whole, Color color, float turns,
               bool clockwise) {
  for (Vector2& corner : whole) corner = SnapToPixel(corner);
  // At least one pixel each way, since both sides are divided by below.
  const Vector2 pixels = Vector2::Max(SnapToPixel(SideLengths(whole)), Vector2::one);
  const float rows = Mathf::Min(pixels.y, kMostSweepRows);
  const auto drawSpan = [&](float row, Span span, float side) {
    // Whole pixel columns, with `side` choosing the right (1) or left (-1) half. A span that
    // rounds to nothing is skipped.
    const float from = SnapToPixel((kHalf + side * span.from) * pixels.x) / pixels.x;
    const float to = SnapToPixel((kHalf + side * span.to) * pixels.x) / pixels.x;
    if (from == to) return;
    DrawPart(painter, sprite, whole, color,
             {Mathf::Min(from, to), row / rows, Mathf::Abs(to - from), 1 / rows});
  };

  const float firstSide = clockwise ? 1 : -1;
  for (float row = 0; row < rows; ++row) {
    // The middle of the row: with 4 rows, row 0 lies at -0.375.
    const float height = (row + kHalf) / rows - kHalf;
    drawSpan(row, SweptSpan(turns, height), firstSide);
    // The second half is the first turned by half a turn, so height and side change sign. At 0.75
    // turns the first half is full and this one gets 0.25.
    drawSpan(row, SweptSpan(turns - kHalf, -height), -firstSide);
  }
}

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("fill", &Image::fill)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("sliced", &Image::sliced)
      .Field("borderScale", &Image::borderScale);
}

void Image::Draw(Painter& painter, const Surroundings& surroundings) const {
  const Color shown = Faded(color * tint, surroundings);
  const float amount = fill == FillMethod::None ? 1 : fillAmount_;
  if (shown.a <= 0 || amount <= 0) return;

  const Sprite* picture = overrideSprite ? overrideSprite.get() : sprite.get();
  const Quad quad = surroundings.toScreen.Corners(
      picture && preserveAspect ? FittedIn(surroundings.rect, picture->size()) : surroundings.rect);
  const Rect part = FilledPart(fill, amount);

  // A full dial needs no sweep, and `FilledPart` gives the whole for it.
  if (amount < 1 && (fill == FillMethod::Clockwise || fill == FillMethod::Anticlockwise)) {
    DrawSweep(painter, picture, quad, shown, amount, fill == FillMethod::Clockwise);
  } else if (picture && sliced && picture->border() != SpriteBorder{}) {
    // A straight fill squeezes the sliced sprite into the part, borders included, where `DrawPart`
    // would crop it.
    painter.DrawSliced(*picture, PartOf(quad, part), shown,
                       surroundings.toScreen.scale() * borderScale);
  } else {
    DrawPart(painter, picture, quad, shown, part);
  }
}

}  // namespace hedgelight
