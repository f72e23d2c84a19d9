#pragma once

#include <vector>

#include "engine/animation/min_max_curve.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Shakes the camera for as long as it is enabled.
class CameraShaker : public Component {
 public:
  static inline std::vector<Ref<CameraShaker>> Active;

  MinMaxCurve curves;  ///< The lower curve shakes sideways, and the upper one up and down.

  Vector2 Offset() const { return {curves.Evaluate(time, 0.0f), curves.Evaluate(time, 1.0f)}; }

  static void Describe(TypeInfo<CameraShaker>& type);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  float time = 0.0f;  ///< Seconds since it was enabled.
};

}  // namespace hedgelight
