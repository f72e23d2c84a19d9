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
  EventSystem::currentSelectedGameObject()->GetComponent<Button>()->Submit();
}

}  // namespace hedgelight
