#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class Toggle;

/// Switches a toggle on whenever it is shown, so that a screen always opens on the same tab.
class SelectableAutoEnable : public Component {
 public:
  Ref<Toggle> toggle;  ///< Optional.

  static void Describe(TypeInfo<SelectableAutoEnable>& type);

  void OnEnable() override;
};

/// Lets another key or event stand in for the submit button.
class SelectedButtonInvoker : public Component {
 public:
  /// A fault unless a button is selected.
  void SubmitSelected();

  static void Describe(TypeInfo<SelectedButtonInvoker>& type);
};

}  // namespace hedgelight
