/*
 * Passes requests to fire through a block check, either directly or after a coroutine has waited.
 * `Trigger` picks the path from `delay`, and both paths end in `Fire`. Enabling and starting both
 * lead to `Trigger`, with `started_` keeping the first enable from firing ahead of `Start`.
 */
#include "core/events/delayed_trigger.h"

#include <algorithm>

#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void DelayedTrigger::Describe(TypeInfo<DelayedTrigger>& type) {
  type.Field("label", &DelayedTrigger::label)
      .Field("onFire", &DelayedTrigger::onFire)
      .Field("automatic", &DelayedTrigger::automatic)
      .Field("delay", &DelayedTrigger::delay)
      .Field("realTime", &DelayedTrigger::realTime)
      .Field("blocked", &DelayedTrigger::blocked)
      .Field("whileOpen", &DelayedTrigger::whileOpen)
      .Field("log", &DelayedTrigger::log)
      .Hook("Fire", &DelayedTrigger::Fire)
      .Hook("Trigger", &DelayedTrigger::Trigger)
      .Hook("FireAfter", &DelayedTrigger::FireAfter)
      .Hook("SetBlocked", &DelayedTrigger::SetBlocked);
}

void DelayedTrigger::Fire() {
  // Tested at the moment of firing, so a block set and lifted again during a delay does no harm.
  // The test goes one level deep: the `whileOpen` lists of the others are not followed.
  if (blocked || std::ranges::any_of(whileOpen, [](const auto& other) { return other->blocked; })) {
    return;
  }
  if (log) Log::Info("Trigger {}: {} fires", name(), label);
  onFire.Invoke();
}

void DelayedTrigger::Trigger() {
  if (!automatic) return;
  if (delay <= 0.0f) return Fire();
  FireAfter(delay);
}

void DelayedTrigger::FireAfter(float seconds) {
  // A block of its own drops the request here for good, while a blocked `whileOpen` entry matters
  // only when the delay ends.
  if (!blocked) StartCoroutine(DelayedTriggerRoutine(seconds));
}

void DelayedTrigger::OnEnable() {
  // The first time is left to Start, when the rest of the scene is awake.
  if (started_) Trigger();
}

void DelayedTrigger::Start() {
  started_ = true;
  Trigger();
}

Routine DelayedTrigger::DelayedTriggerRoutine(float seconds) {
  if (log) Log::Info("Trigger {}: {} fires in {} seconds", name(), label, seconds);
  if (realTime) {
    co_await WaitForSecondsRealtime{seconds};
  } else {
    co_await WaitForSeconds{seconds};
  }
  Fire();
}

}  // namespace hedgelight
