#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Fires its event at once and then at an interval, until stopped or disabled.
class DelayedEvent : public Component {
 public:
  bool automaticStart = true;  ///< Starts whenever it is enabled.
  float interval = 4.0f;       ///< Scaled seconds. 0 fires once.
  Event<> onFire;

  void StartRepeating();
  void StopRepeating();
  void Fire() { onFire.Invoke(); }

  static void Describe(TypeInfo<DelayedEvent>& type);

  void OnEnable() override;
  void OnDisable() override { StopRepeating(); }
};

}  // namespace hedgelight
