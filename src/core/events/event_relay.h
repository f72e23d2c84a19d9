#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Gives a list of calls one name, so that several events can share it.
class EventRelay : public Component {
 public:
  Event<> onInvoke;

  using Component::Invoke;
  void Invoke() { onInvoke.Invoke(); }

  static void Describe(TypeInfo<EventRelay>& type);
};

}  // namespace hedgelight
