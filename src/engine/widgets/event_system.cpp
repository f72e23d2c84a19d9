/*
 * Passes both calls on to `WidgetSelection`, which holds the selection; nothing is stored here.
 */
#include "engine/widgets/event_system.h"

#include "engine/widgets/widget_selection.h"

namespace hedgelight {

Ref<GameObject> EventSystem::currentSelectedGameObject() {
  return WidgetSelection::Get().selected();
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> object) {
  WidgetSelection::Get().Set(object);
}

}  // namespace hedgelight
