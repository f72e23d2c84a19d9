/*
 * Turns sideways moves on a row into its left event or a submit, and leaves the other directions
 * unhandled.
 */
#include "ui/helpers/option_row.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void OptionRow::Describe(TypeInfo<OptionRow>& type) {
  type.Base<Button>().Field("onLeft", &OptionRow::onLeft);
}

bool OptionRow::OnMove(MoveDirection direction) {
  if (direction == MoveDirection::Left && !onLeft.wired.empty()) {
    onLeft.Invoke();
  } else if (direction == MoveDirection::Left || direction == MoveDirection::Right) {
    // Reached by right, and by left when `onLeft` has no wiring.
    Submit();
  } else {
    return false;
  }
  return true;
}

}  // namespace hedgelight
