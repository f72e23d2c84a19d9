#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Whatever tells the player of a life gained. The HUD derives from this, and sets `Current` when
/// it wakes.
class ExtraLifeDisplay : public Component {
 public:
  static inline Ref<ExtraLifeDisplay> Current;

  virtual void ShowExtraLife() = 0;
};

}  // namespace hedgelight
