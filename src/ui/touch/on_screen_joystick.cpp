/*
 * Turns a drag over a background into a two-axis input and moves a handle to match. OnDrag
 * measures the pull in radii, lets the virtual HandleInput apply the dead zone and the limit, and
 * then places the handle by the result. Horizontal and Vertical read the stored input, snapped if
 * asked, until a release zeroes it. Start must run before a drag, since it finds the canvas whose
 * scale OnDrag divides by.
 */
#include "ui/touch/on_screen_joystick.h"

#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace hedgelight {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
/// Half the width of each of the eight directions, in degrees.
constexpr float kHalfSector = 22.5f;

}  // namespace

void OnScreenJoystick::Describe(TypeInfo<OnScreenJoystick>& type) {
  type.Property("handleRange", &OnScreenJoystick::HandleRange, &OnScreenJoystick::SetHandleRange)
      .Property("deadZone", &OnScreenJoystick::DeadZone, &OnScreenJoystick::SetDeadZone)
      .Field("axisOptions", &OnScreenJoystick::axisOptions_)
      .Field("snapX", &OnScreenJoystick::snapX)
      .Field("snapY", &OnScreenJoystick::snapY)
      .Required("background", &OnScreenJoystick::background)
      .Required("handle", &OnScreenJoystick::handle);
}

void OnScreenJoystick::Start() {
  canvas_ = gameObject().GetComponentInParent<Canvas>();
  if (!canvas_) Log::Error("The joystick {} must sit under a canvas", name());
  // With its pivot in the middle, the background's position is its centre, from which OnDrag
  // measures. Centred anchors on the handle make an offset of zero its resting place.
  background->SetPivot(kMiddle);
  handle->SetAnchors(kMiddle, kMiddle);
  handle->SetPivot(kMiddle);
  handle->SetAnchoredPosition(Vector2::zero);
}

float OnScreenJoystick::Horizontal() const {
  return snapX ? SnapAxis(input_.x, JoystickAxes::Horizontal) : input_.x;
}

float OnScreenJoystick::Vertical() const {
  return snapY ? SnapAxis(input_.y, JoystickAxes::Vertical) : input_.y;
}

float OnScreenJoystick::SnapAxis(float value, JoystickAxes axis) const {
  if (value == 0.0f) return 0.0f;
  // With a single axis in use the other input is zero, so there is no diagonal to judge and a
  // value other than zero snaps to full.
  if (axisOptions_ != JoystickAxes::Both) return Mathf::Sign(value);
  if (axis == JoystickAxes::Both) return value;

  // The pull's angle from the horizontal, 0 to 90 degrees. At 30 degrees above right, Horizontal
  // gets 60 and Vertical 30; neither is below 22.5, so both snap to 1, a diagonal. At 10 degrees
  // Vertical gets 10 and returns 0.
  const float fromLevel = Mathf::Abs(Vector2::Angle(input_, Vector2::up) - 90.0f);
  const float fromOtherAxis = axis == JoystickAxes::Horizontal ? 90.0f - fromLevel : fromLevel;
  return fromOtherAxis < kHalfSector ? 0.0f : Mathf::Sign(value);
}

void OnScreenJoystick::OnDrag(const PointerEvent& pointer) {
  const Vector2 radius = background->size() / 2.0f;
  // Dividing by the scale turns screen pixels into the canvas units of the radius: at scale 2 and
  // radius 100, a finger 120 pixels to the right gives 60 units and an input of 0.6.
  const Vector2 pull = (pointer.position - background->screenPosition()) / canvas_->scaleFactor();
  input_ = {axisOptions_ == JoystickAxes::Vertical ? 0.0f : pull.x / radius.x,
            axisOptions_ == JoystickAxes::Horizontal ? 0.0f : pull.y / radius.y};
  // May rewrite input_, so the handle is placed only afterwards.
  HandleInput(input_.magnitude(), input_.normalized(), radius);
  handle->SetAnchoredPosition(Vector2::Scale(input_, radius) * handleRange_);
}

void OnScreenJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/) {
  // A pull exactly as long as the dead zone still counts as none. Between the zone and 1 the input
  // passes unscaled, so it starts at the zone's edge and not at zero.
  if (magnitude <= deadZone_) {
    input_ = Vector2::zero;
  } else if (magnitude > 1.0f) {
    input_ = normalised;
  }
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& /*pointer*/) {
  input_ = Vector2::zero;
  handle->SetAnchoredPosition(Vector2::zero);
}

Vector2 OnScreenJoystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
  const RectTransform& base = rectTransform();
  const std::optional<Vector2> local = base.ScreenPointToLocalPoint(screenPoint);
  if (!local) return Vector2::zero;
  // Local points count from the base's pivot, anchored positions from the background's anchor.
  // With the pivot at 0.5, the anchor at 0 and a width of 400, the shift is 200, so a point at -50
  // becomes 150.
  return *local + Vector2::Scale(base.pivot() - background->anchorMax(), base.size());
}

void OnScreenJoystick::ShowBackgroundAt(Vector2 screenPoint) {
  background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPoint));
  background->gameObject().SetActive(true);
}

void OnScreenJoystick::HideBackground() { background->gameObject().SetActive(false); }

void OnScreenJoystick::DragBackground(float threshold, float magnitude, Vector2 normalised,
                                      Vector2 radius) {
  if (magnitude <= threshold) return;
  // Only the part beyond the threshold moves the background: at threshold 1, magnitude 1.5 and
  // radius 100 it shifts by 50 units, which leaves the finger one radius away.
  const Vector2 excess = Vector2::Scale(normalised, radius) * (magnitude - threshold);
  background->SetAnchoredPosition(background->anchoredPosition() + excess);
}

}  // namespace hedgelight
