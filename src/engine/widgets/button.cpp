/*
 * Adds `onClick` to what `Selectable` already describes about itself.
 */
#include "engine/widgets/button.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void Button::Describe(TypeInfo<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick);
}

}  // namespace hedgelight
