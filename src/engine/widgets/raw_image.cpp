/*
 * Draws a texture over the widget's rectangle, tinted and faded with its surroundings, either
 * stretched to fill it or centred in its own proportions.
 */
#include "engine/widgets/raw_image.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/rect_math.h"

namespace hedgelight {

void RawImage::Describe(TypeInfo<RawImage>& type) {
  type.Base<Graphic>().Field("preserveAspect", &RawImage::preserveAspect);
}

void RawImage::Draw(Painter& painter, const Surroundings& surroundings) const {
  if (!texture || texture->empty()) return;
  const Vector2 shape{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // A 200 by 100 texture in a 100 by 100 rectangle is drawn 100 by 50.
  const Rect area = preserveAspect ? FittedIn(surroundings.rect, shape) : surroundings.rect;
  painter.DrawTexture(*texture, surroundings.toScreen.Corners(area),
                      Faded(color * tint, surroundings));
}

}  // namespace hedgelight
