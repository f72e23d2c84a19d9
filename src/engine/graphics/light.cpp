/*
 * Draws a glow as a soft disc on a square quad, which Prepare places and keeps for the Draw that
 * follows.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void Light::Describe(TypeInfo<Light>& type) {
  type.Base<Renderer>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range);
}

std::optional<Rect> Light::Prepare(const Projection& view) {
  // A range of 3 gives a square from -3 to 3, 6 units wide.
  const std::optional<Quad> quad = anchor_.Place(view, view.Facing(transform().position()),
                                                 {-range, -range, 2 * range, 2 * range});
  if (!quad) return std::nullopt;
  quad_ = *quad;
  return BoundingRect(quad_);
}

void Light::Draw(Painter& painter) {
  painter.SetBlendMode(BlendMode::Additive);
  // Full intensity is 4, so an intensity of 1 adds a quarter of the colour's alpha.
  painter.DrawSprite(Sprite::SoftDisc(), quad_,
                     color.WithAlpha(color.a * intensity / kFullIntensity));
}

}  // namespace hedgelight
