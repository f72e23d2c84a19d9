#include "core/events/event_relay.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void EventRelay::Describe(TypeInfo<EventRelay>& type) {
  type.Field("onInvoke", &EventRelay::onInvoke).Hook("Invoke", [](EventRelay& relay) {
    relay.Invoke();
  });
}

}  // namespace hedgelight
