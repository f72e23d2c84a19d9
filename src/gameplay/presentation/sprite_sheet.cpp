/*
 * Registers the fields of an animation sheet with the type system; only `frames` is marked as
 * required, the other four being plain fields.
 */
#include "gameplay/presentation/sprite_sheet.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void SpriteSheet::Describe(TypeInfo<SpriteSheet>& type) {
  type.Required("frames", &SpriteSheet::frames)
      .Field("reverse", &SpriteSheet::reverse)
      .Field("orderOffset", &SpriteSheet::orderOffset)
      .Field("duration", &SpriteSheet::duration)
      .Field("fixedOrder", &SpriteSheet::fixedOrder);
}

}  // namespace hedgelight
