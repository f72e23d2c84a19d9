#pragma once

#include <vector>

#include "engine/widgets/selectable.h"

namespace hedgelight {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Ref<GameObject> mark;  ///< Optional. Shown exactly while the toggle is on.
  Event<bool> onValueChanged;

  static void Describe(TypeInfo<Toggle>& type);

  bool isOn() const { return isOn_; }
  /// Does nothing when the state is unchanged. In a group, the toggle that goes off is notified
  /// before the one that comes on.
  void SetIsOn(bool on);

  void Present() override;

 protected:
  void Activate() override { SetIsOn(!isOn_); }

 private:
  friend class ToggleGroup;

  void Notify();

  bool isOn_ = false;
};

/// At most one of the toggles under this object is on.
class ToggleGroup : public Widget {
 public:
  bool allowSwitchOff = false;  ///< Whether the toggle that is on can be switched off by itself.

  static void Describe(TypeInfo<ToggleGroup>& type);

  /// Switches off every toggle of the group but `chosen`, hidden ones too.
  void SwitchOffOthers(const Toggle& chosen);
};

}  // namespace hedgelight
