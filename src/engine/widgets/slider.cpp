#include "engine/widgets/slider.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/rect_transform.h"

namespace hedgelight {
namespace {

/// How far beyond the track's ends a press still takes hold, in canvas units.
constexpr float kReach = 20;

}  // namespace

void Slider::Describe(TypeInfo<Slider>& type) {
  type.Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("step", &Slider::step)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Hook("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
  const float clamped = value > minValue ? Mathf::Min(value, maxValue) : minValue;
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(clamped);
}

bool Slider::OnMove(MoveDirection direction) {
  if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
  if (step <= 0) return true;
  // Whole steps, so that a dragged value comes back to round numbers.
  const float steps =
      Mathf::Round(normalizedValue() / step) + (direction == MoveDirection::Right ? 1.0f : -1.0f);
  SetValue(Mathf::Lerp(minValue, maxValue, steps * step));
  return true;
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
  Selectable::OnPointerDown(pointer);
  // A click on a caption beside the track must not throw the value to its end.
  const auto point = track().ScreenPointToLocalPoint(pointer.position);
  const Rect rect = track().rect();
  grabbed_ = point && point->x >= rect.x - kReach && point->x <= rect.xMax() + kReach;
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const auto point = track().ScreenPointToLocalPoint(pointer.position);
  if (!point || !grabbed_ || !IsInteractable()) return;
  const Rect rect = track().rect();
  SetValue(Mathf::Lerp(minValue, maxValue, Mathf::InverseLerp(rect.x, rect.xMax(), point->x)));
}

const RectTransform& Slider::track() const {
  const Ref<RectTransform> moving = handle ? handle : fill;
  return moving ? *moving->parent() : rectTransform();
}

void Slider::Present() {
  Selectable::Present();
  const float x = normalizedValue();
  if (fill) fill->SetAnchors({0, fill->anchorMin().y}, {x, fill->anchorMax().y});
  if (handle) handle->SetAnchors({x, handle->anchorMin().y}, {x, handle->anchorMax().y});
}

}  // namespace hedgelight
