/*
 * Holds two small scene helpers that share no state. One sets its toggle on when it starts; the
 * other looks up the current selection at the moment it is called and submits the button on that
 * object, so nothing is remembered between calls.
 */
#include "ui/helpers/selection_helpers.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/toggle.h"

namespace hedgelight {

void SelectableAutoEnable::Describe(TypeInfo<SelectableAutoEnable>& type) {
  type.Field("toggle", &SelectableAutoEnable::toggle);
}

void SelectableAutoEnable::Start() {
  if (toggle) toggle->SetIsOn(true);
}

void SelectedButtonInvoker::Describe(TypeInfo<SelectedButtonInvoker>& type) {
  type.Hook("SubmitSelected", &SelectedButtonInvoker::SubmitSelected);
}

void SelectedButtonInvoker::SubmitSelected() {
  // A screen has no selection yet in the frame that opens it.
  const Ref<GameObject> selected = EventSystem::currentSelectedGameObject();
  if (!selected) return;
  if (const Ref<Button> button = selected->GetComponent<Button>()) button->Submit();
}

}  // namespace hedgelight
