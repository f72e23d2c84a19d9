#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class DelayedTrigger;

/// On consoles, lets a pad button resume the game. It then fires the event of the
/// `DelayedTrigger` beside it at once, blocked or not.
class PlatformResumeHook : public Component {
 public:
  static constexpr int kResumeButton = 1;

  void Start() override;
  void Update() override;

 private:
  Ref<DelayedTrigger> resumeTrigger_;
};

}  // namespace hedgelight
