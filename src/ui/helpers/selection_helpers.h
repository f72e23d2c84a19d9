#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class Toggle;

/// Switches a toggle on at the start, so that a group begins with a choice and all hear of it.
class SelectableAutoEnable : public Component {
 public:
  Ref<Toggle> toggle;  ///< Optional.

  static void Describe(TypeInfo<SelectableAutoEnable>& type);

  void Start() override;
};

/// Lets another key or event stand in for the submit button.
class SelectedButtonInvoker : public Component {
 public:
  /// Does nothing unless a button is selected.
  void SubmitSelected();

  static void Describe(TypeInfo<SelectedButtonInvoker>& type);
};

}  // namespace hedgelight
