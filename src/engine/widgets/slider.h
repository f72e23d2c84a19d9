#pragma once

#include "engine/widgets/selectable.h"

namespace hedgelight {

/// A value set by dragging from left to right, or by moving left and right while it is selected.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  float step = 0.05f;         ///< Of the whole range, for each move by key or pad.
  Ref<RectTransform> fill;    ///< Optional. Stretches from the left of its parent to the value.
  Ref<RectTransform> handle;  ///< Optional. Travels the width of its parent.
  Event<float> onValueChanged;

  static void Describe(TypeInfo<Slider>& type);

  float value() const { return value_; }
  /// Clamps to the range, and notifies when that changes the value.
  void SetValue(float value);
  /// 0..1 along the range.
  float normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value_); }

  bool OnMove(MoveDirection direction) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerClick() override {}
  bool TakesDrags() const override { return true; }
  void Present() override;

 private:
  const RectTransform& track() const;

  float value_ = 0;
  bool grabbed_ = false;
};

}  // namespace hedgelight
