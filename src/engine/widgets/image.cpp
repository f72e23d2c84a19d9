#include "engine/widgets/image.h"

#include <array>

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/rect_math.h"

namespace hedgelight {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr int kEighths = 8;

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

/// Where a clock's hand, so many turns past twelve, meets the edge of the unit square.
Vector2 RimPoint(float turns) {
  const Vector2 hand{Mathf::Sin(turns * 2 * Mathf::PI), Mathf::Cos(turns * 2 * Mathf::PI)};
  return kMiddle + hand / (2 * Mathf::Max(Mathf::Abs(hand.x), Mathf::Abs(hand.y)));
}

/// `turns` is negative for an anticlockwise sweep.
void DrawSweep(Painter& painter, const Sprite* sprite, const Quad& quad, Color color, float turns) {
  const Affine toScreen{quad[0], quad[1] - quad[0], quad[3] - quad[0]};
  const auto vertexAt = [&](Vector2 uv) { return Vertex{toScreen.Apply(uv), uv, color}; };

  // No eighth of a turn goes round a corner, so each is one triangle.
  std::array<Vertex, 3 * kEighths> vertices;
  std::size_t count = 0;

  for (float from = 0; from != turns;) {
    const float to = Mathf::MoveTowards(from, turns, 1.0f / kEighths);
    for (const Vector2 uv : {kMiddle, RimPoint(from), RimPoint(to)})
      vertices[count++] = vertexAt(uv);
    from = to;
  }

  const Texture* texture = sprite ? &painter.Raster(*sprite, SideLengths(quad)) : nullptr;
  painter.DrawTriangles({vertices.data(), count}, texture);
}

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("fill", &Image::fill)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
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

  if (amount < 1 && (fill == FillMethod::Clockwise || fill == FillMethod::Anticlockwise)) {
    DrawSweep(painter, picture, quad, shown, fill == FillMethod::Clockwise ? amount : -amount);
  } else if (!picture) {
    painter.FillQuad(PartOf(quad, part), shown);
  } else if (picture->border() != SpriteBorder{}) {
    painter.DrawSliced(*picture, PartOf(quad, part), shown,
                       surroundings.toScreen.scale() * borderScale);
  } else {
    painter.DrawSprite(*picture, PartOf(quad, part), shown, part);
  }
}

}  // namespace hedgelight
