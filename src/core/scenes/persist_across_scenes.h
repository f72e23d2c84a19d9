#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Makes its object survive scene loads.
class PersistAcrossScenes : public Component {
 public:
  void Awake() override { DontDestroyOnLoad(gameObject()); }
};

}  // namespace hedgelight
