/*
 * Turns one hooked call into an invocation of `onInvoke`.
 */
#include "core/events/event_relay.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void EventRelay::Describe(TypeInfo<EventRelay>& type) {
  // `Invoke` is overloaded with the one from `Component`, so a lambda picks the version without
  // arguments.
  const auto invoke = [](EventRelay& relay) { relay.Invoke(); };
  type.Field("onInvoke", &EventRelay::onInvoke).Hook("Invoke", invoke);
}

}  // namespace hedgelight
