/*
 * Finds where a mask's shape falls on the screen, and registers the mask with Graphics while it is
 * enabled.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void SpriteMask::Describe(TypeInfo<SpriteMask>& type) {
  type.Field("sprite", &SpriteMask::sprite)
      .Field("alphaCutoff", &SpriteMask::alphaCutoff)
      .Field("backSortingOrder", &SpriteMask::backSortingOrder)
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder);
}

std::optional<Quad> SpriteMask::Place(const Projection& view) {
  if (!sprite) return std::nullopt;
  // SpriteRenderer places its sprites with the same kind of anchor, so a mask and a sprite at rest
  // are shifted alike.
  return anchor_.Place(view, LocalToWorld(transform()), sprite->AroundPivot(sprite->size()));
}

void SpriteMask::OnEnable() { Graphics::Get().Add(*this); }
void SpriteMask::OnDisable() { Graphics::Get().Remove(*this); }

}  // namespace hedgelight
