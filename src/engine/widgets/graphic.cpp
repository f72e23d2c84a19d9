/*
 * Tests pointers against a graphic's rectangle and fades its colour by the alpha it inherits.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void Graphic::Describe(TypeInfo<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

bool Graphic::IsHit(Vector2 screenPoint, const Surroundings& surroundings) const {
  // The point is taken back into the rectangle's own space, which a flat transform cannot do, so
  // that is ruled out first.
  return raycastTarget && !surroundings.toScreen.flat() &&
         surroundings.rect.Contains(surroundings.toScreen.Undo(screenPoint));
}

Color Graphic::Faded(Color shown, const Surroundings& surroundings) {
  return shown.WithAlpha(shown.a * surroundings.alpha);
}

}  // namespace hedgelight
