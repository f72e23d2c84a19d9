#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "engine/widgets/widget.h"

namespace hedgelight {

class AudioClip;
class Selectable;

/// A screen or a dialog. While it is the topmost one shown, the selection and all pointers stay
/// inside it, one of its controls is always selected, and the cancel button is its way back.
class FocusScope : public Widget {
 public:
  /// Optional. This control, or the first usable one under this object, is selected on showing.
  Ref<GameObject> firstSelected;
  /// Whether showing the scope again returns to what was selected when it was hidden. Being covered
  /// by another scope never makes it forget.
  bool remember = false;
  Asset<AudioClip> cancelSound;
  Event<> onCancel;

  static void Describe(TypeInfo<FocusScope>& type);

  /// Does what the cancel button would.
  void Cancel();
  /// Without one, the cancel button is left to the game.
  bool HasWayBack() const { return isActiveAndEnabled() && !onCancel.wired.empty(); }
  bool Contains(const Component& widget) const { return widget.transform().IsChildOf(transform()); }

  void OnDisable() override;

 private:
  friend class WidgetSelection;

  Ref<Selectable> lastSelected_;
};

}  // namespace hedgelight
