#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "engine/widgets/pointer_handler.h"

namespace hedgelight {

class AudioClip;

enum class MoveDirection { Left, Right, Up, Down };

enum class SelectableState { Normal, Selected, Pressed, Disabled };

/// A control that can hold the selection. `StateLook`s on its graphics show its state.
class Selectable : public PointerHandler {
 public:
  bool interactable = true;
  /// Off for a control that is only ever pressed by a pointer: it leaves the selection alone.
  bool navigable = true;
  Ref<Selectable> selectOnLeft;  ///< Optional, each: overrides the nearest control that way.
  Ref<Selectable> selectOnRight;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<GameObject> whileSelected;  ///< Optional. Shown exactly while this is selected.
  Asset<AudioClip> selectSound;   ///< When the player moves the selection here.
  Asset<AudioClip> pressSound;
  Event<> onSelect;
  Event<> onDeselect;

  static void Describe(TypeInfo<Selectable>& type);

  /// Makes this the event system's selection.
  void Select();
  /// Does what the submit button would, and looks pressed for a moment.
  void Submit();

  /// Shown, interactable, and under no canvas group that forbids it.
  bool IsInteractable() const;
  /// Whether keys, pads and hovering can bring the selection here.
  bool IsReachable() const { return navigable && IsInteractable(); }
  bool IsSelected() const;
  SelectableState state() const;

  /// Lets a control use a direction itself. Otherwise the selection moves on.
  virtual bool OnMove(MoveDirection) { return false; }
  void OnSelectionChanged(bool selected);

  void OnPointerDown(const PointerEvent&) override { held_ = true; }
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnPointerClick() override { Submit(); }
  bool TakesDrags() const override { return false; }
  void Present() override;
  void OnDisable() override;

 protected:
  /// What a click or the submit button does.
  virtual void Activate() {}

 private:
  bool held_ = false;
  double pressedUntil_ = 0;  ///< Real time.
};

}  // namespace hedgelight
