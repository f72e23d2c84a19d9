/*
 * Keeps a component's flags in step with its object and sends the lifecycle messages that follow.
 * Changes of enabled state or activity end in SendDueMessages. Destruction is split into Doom,
 * which stops work, and Retire, which sends the last messages.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace hedgelight {

void Component::Describe(TypeInfo<Component>& type) {
  type.Property("enabled", &Component::enabled, &Component::SetEnabled)
      .Hook("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SendDueMessages();
}

Coroutine Component::StartCoroutine(Routine routine) {
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine coroutine) { Scheduler::Get().Stop(coroutine); }

void Component::Invoke(std::string_view hook, float delay) { InvokeRepeating(hook, delay, 0.0f); }

void Component::InvokeRepeating(std::string_view hook, float delay, float interval) {
  Scheduler::Get().CallLater(*this, hook, delay, interval);
}

void Component::CancelInvoke(std::string_view hook) { Scheduler::Get().CancelCalls(*this, hook); }

// A flag is set before its hook runs, so a hook that calls SetEnabled re-enters here without
// getting the same message twice.
void Component::SendDueMessages() {
  if (!awake_ && !doomed_ && gameObject_->activeInHierarchy()) {
    awake_ = true;
    Guarded(this, [this] { Awake(); });
  }
  // Worked out after Awake, which may have disabled the component or hidden its object; OnEnable
  // is then not sent.
  const bool wanted = enabled_ && gameObject_->activeInHierarchy();
  if (wanted && !live_ && !doomed_) {
    live_ = true;
    World::Get().Enlist(*this);
    Guarded(this, [this] { OnEnable(); });
  } else if (!wanted && live_) {
    live_ = false;
    World::Get().Delist(*this);
    Guarded(this, [this] { OnDisable(); });
  }
}

// Leaves live_ and awake_ as they are, since Retire reads them to decide which messages are still
// owed.
void Component::Doom() {
  doomed_ = true;
  StopAllCoroutines();
  World::Get().Delist(*this);
}

void Component::Retire() {
  if (std::exchange(live_, false)) Guarded(this, [this] { OnDisable(); });
  if (std::exchange(awake_, false)) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace hedgelight
