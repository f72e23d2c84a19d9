/*
 * Drives an event from a repeating call that is started and cancelled by name, either through
 * hooks or as the component is enabled and disabled.
 */
#include "core/events/delayed_event.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void DelayedEvent::Describe(TypeInfo<DelayedEvent>& type) {
  type.Field("automaticStart", &DelayedEvent::automaticStart)
      .Field("interval", &DelayedEvent::interval)
      .Field("onFire", &DelayedEvent::onFire)
      .Hook("StartRepeating", &DelayedEvent::StartRepeating)
      .Hook("StopRepeating", &DelayedEvent::StopRepeating)
      .Hook("Fire", &DelayedEvent::Fire);
}

void DelayedEvent::StartRepeating() { InvokeRepeating("Fire", 0.0f, interval); }

// The name must match the one given to `InvokeRepeating`, or the repetition would go on.
void DelayedEvent::StopRepeating() { CancelInvoke("Fire"); }

void DelayedEvent::OnEnable() {
  if (automaticStart) StartRepeating();
}

}  // namespace hedgelight
