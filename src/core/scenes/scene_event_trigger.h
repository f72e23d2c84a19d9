#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// An event for a scene to raise, quietly or with an error in the log.
class SceneEventTrigger : public Component {
 public:
  Event<> onRaised;

  void RaiseEvent() { onRaised.Invoke(); }
  void RaiseEventWithError();

  static void Describe(TypeInfo<SceneEventTrigger>& type);
};

}  // namespace hedgelight
