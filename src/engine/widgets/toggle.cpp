/*
 * Keeps a toggle's state, mark and event in step, and lets a group hold its toggles to one at a
 * time. SetIsOn stores the new state, has the group switch off the others, then notifies.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void Toggle::Describe(TypeInfo<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("mark", &Toggle::mark)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Hook("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  const Ref<ToggleGroup> group = gameObject().GetComponentInParent<ToggleGroup>();
  if (group && !on && !group->allowSwitchOff) return;

  // Set before the others are notified, so their listeners already see this toggle on.
  isOn_ = on;
  if (group && on) group->SwitchOffOthers(*this);
  Notify();
}

void Toggle::Present() {
  Selectable::Present();
  if (mark && mark->activeSelf() != isOn_) mark->SetActive(isOn_);
}

void Toggle::Notify() {
  const bool on = isOn_;
  if (mark) mark->SetActive(on);
  onValueChanged.Invoke(on);
}

void ToggleGroup::Describe(TypeInfo<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::SwitchOffOthers(const Toggle& chosen) {
  gameObject().ForEachInChildren<Toggle>(
      [&](Toggle& toggle) {
        if (&toggle == &chosen || !toggle.isOn_) return;
        // Written directly, since SetIsOn would refuse to switch off when `allowSwitchOff` is
        // false.
        toggle.isOn_ = false;
        toggle.Notify();
      },
      /*includeInactive=*/true);
}

}  // namespace hedgelight
