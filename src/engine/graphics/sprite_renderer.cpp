/*
 * Draws one sprite in two steps that share quad_: Prepare places the sprite on the screen and
 * stores the quad, and Draw paints into it in the chosen mode. Draw uses the sprite without a
 * check, so it relies on a Prepare that returned an area.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size)
      .Field("additive", &SpriteRenderer::additive);
}

std::optional<Rect> SpriteRenderer::Prepare(const Projection& view) {
  if (!sprite) return std::nullopt;
  // A negative side reaches the other way from the pivot, which itself stays put.
  const Vector2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
  const std::optional<Quad> quad = anchor_.Place(
      view, LocalToWorld(transform()), sprite->AroundPivot(Vector2::Scale(drawnSize(), mirror)));
  if (!quad) return std::nullopt;
  quad_ = *quad;
  return BoundingRect(quad_);
}

void SpriteRenderer::Draw(Painter& painter) {
  const Material& surface = materialInUse();
  const Color tint = color * surface.color;
  painter.SetBlendMode(additive || surface.additive ? BlendMode::Additive : BlendMode::Alpha);

  const Vector2 units = drawnSize();
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return painter.DrawSprite(*sprite, quad_, tint);
    case SpriteDrawMode::Sliced:
      // The last argument is screen pixels to a sprite pixel: a left side of 96 pixels for 2 units
      // gives 96 / 32 = 3.
      return painter.DrawSliced(*sprite, quad_, tint,
                                SideLengths(quad_).y / (units.y * Sprite::kPixelsPerUnit));
    case SpriteDrawMode::Tiled:
      // Repeats come from the size before the object's scale: 6 units of a 2-unit sprite give 3,
      // and scaling the object enlarges the tiles.
      return painter.DrawTiled(*sprite, quad_, tint,
                               {surface.offset.x, surface.offset.y, units.x / sprite->size().x,
                                units.y / sprite->size().y});
  }
}

}  // namespace hedgelight
