/*
 * Offers one event to scenes through two hooks; the error variant logs the object's path and then
 * raises the same event, so listeners cannot tell the two apart.
 */
#include "core/scenes/scene_event_trigger.h"

#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void SceneEventTrigger::Describe(TypeInfo<SceneEventTrigger>& type) {
  type.Field("onRaised", &SceneEventTrigger::onRaised)
      .Hook("RaiseEvent", &SceneEventTrigger::RaiseEvent)
      .Hook("RaiseEventWithError", &SceneEventTrigger::RaiseEventWithError);
}

void SceneEventTrigger::RaiseEventWithError() {
  Log::Error("{} raised its event as an error", path());
  RaiseEvent();
}

}  // namespace hedgelight
