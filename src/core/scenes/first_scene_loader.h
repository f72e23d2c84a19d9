#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Leaves the boot scene for the one that the game was started with, if there is one.
class FirstSceneLoader : public Component {
 public:
  void Start() override;
};

}  // namespace hedgelight
