/*
 * Narrows the inherited clip to this rectangle's screen bounds, so nested clips can only shrink
 * it.
 */
#include "engine/widgets/rect_clip.h"

#include "engine/graphics/quad.h"

namespace hedgelight {

void RectClip::Influence(Surroundings& surroundings) const {
  surroundings.clip =
      Intersection(surroundings.clip, surroundings.toScreen.Bounds(surroundings.rect));
}

}  // namespace hedgelight
