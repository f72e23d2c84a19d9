/*
 * Registers the two button names as fields.
 */
#include "engine/widgets/menu_buttons.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void MenuButtons::Describe(TypeInfo<MenuButtons>& type) {
  type.Field("submitButton", &MenuButtons::submitButton)
      .Field("cancelButton", &MenuButtons::cancelButton);
}

void MenuButtons::OnDisable() {
  // Another instance that has since become `current_` keeps its place.
  if (current_ == this) current_ = nullptr;
}

}  // namespace hedgelight
