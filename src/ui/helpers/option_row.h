#pragma once

#include "engine/widgets/button.h"

namespace hedgelight {

/// A row of a settings screen whose value left and right change, as its chevron promises. Right,
/// like a press, moves the value on and left moves it back, so that up and down alone move between
/// rows. A row with nothing wired to the left, such as a switch, is pressed by either.
class OptionRow : public Button {
 public:
  Event<> onLeft;

  static void Describe(TypeInfo<OptionRow>& type);

  bool OnMove(MoveDirection direction) override;
};

}  // namespace hedgelight
