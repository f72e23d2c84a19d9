#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Fires its event on request, now or after a delay. An automatic one also triggers itself when it
/// starts and each time it is shown again. Several delays may run at once.
class DelayedTrigger : public Component {
 public:
  std::string label;  ///< For the log.
  Event<> onFire;
  bool automatic = false;
  float delay = 0.0f;     ///< Seconds that `Trigger` waits.
  bool realTime = false;  ///< Delays go on while the game is paused.
  bool blocked = false;   ///< Nothing fires, not even a delay already running.
  /// It fires only while none of these is blocked either.
  std::vector<Ref<DelayedTrigger>> whileOpen;
  bool log = false;

  void Fire();
  /// Fires after `delay`, but only if this is automatic.
  void Trigger();
  void FireAfter(float seconds);
  void SetBlocked(bool block) { blocked = block; }

  static void Describe(TypeInfo<DelayedTrigger>& type);

  void OnEnable() override;
  void Start() override;

 private:
  Routine DelayedTriggerRoutine(float seconds);

  bool started_ = false;
};

}  // namespace hedgelight
