#pragma once

#include "engine/widgets/pointer_handler.h"

namespace hedgelight {

class Canvas;

enum class JoystickAxes { Both, Horizontal, Vertical };
constexpr std::string_view EnumNames(JoystickAxes) { return "Both Horizontal Vertical"; }

/// A ring with a handle that follows the finger. It needs a canvas above it, and a graphic on or
/// under its object for pointers to land on.
class OnScreenJoystick : public PointerHandler {
 public:
  bool snapX = false;  ///< With both, the direction is one of eight.
  bool snapY = false;
  Ref<RectTransform> background;
  Ref<RectTransform> handle;  ///< A child of the background.

  /// Each from -1 to 1.
  float Horizontal() const;
  float Vertical() const;
  Vector2 Direction() const { return {Horizontal(), Vertical()}; }

  /// How far the handle travels, in radii of the background.
  float HandleRange() const { return handleRange_; }
  void SetHandleRange(float range) { handleRange_ = Mathf::Abs(range); }
  /// A pull of up to so many radii counts as none.
  float DeadZone() const { return deadZone_; }
  void SetDeadZone(float zone) { deadZone_ = Mathf::Abs(zone); }
  JoystickAxes AxisOptions() const { return axisOptions_; }
  void SetAxisOptions(JoystickAxes axes) { axisOptions_ = axes; }

  /// The sign of `value`, or 0 while the stick points nearly along the other axis.
  float SnapAxis(float value, JoystickAxes axis) const;
  /// The anchored position that puts the background under a screen point.
  Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;

  static void Describe(TypeInfo<OnScreenJoystick>& type);

  void Start() override;
  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) final;
  void OnPointerUp(const PointerEvent& pointer) override;

 protected:
  /// Limits the pull to the ring and applies the dead zone. `magnitude` is in radii.
  virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius);

  void ShowBackgroundAt(Vector2 screenPoint);
  void HideBackground();
  /// Brings the background after a finger that is more than `threshold` radii away.
  void DragBackground(float threshold, float magnitude, Vector2 normalised, Vector2 radius);

 private:
  float handleRange_ = 1.0f;
  float deadZone_ = 0.0f;
  JoystickAxes axisOptions_ = JoystickAxes::Both;
  Ref<Canvas> canvas_;
  Vector2 input_;  ///< In radii.
};

}  // namespace hedgelight
