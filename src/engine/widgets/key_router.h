#pragma once

#include <optional>

#include "engine/widgets/selectable.h"

namespace hedgelight {

class FocusScope;

/// Turns the named axes and buttons, and so keyboard and pads alike, into moves of the selection,
/// submits and cancels.
class KeyRouter {
 public:
  void Update();

 private:
  /// The move that is due in this frame: at once on a push, and repeating while it is held.
  std::optional<MoveDirection> NextMove();
  static void Move(Selectable& from, MoveDirection direction);

  Ref<FocusScope> scope_;
  std::optional<MoveDirection> held_;
  float untilRepeat_ = 0;  ///< Real seconds.
};

}  // namespace hedgelight
