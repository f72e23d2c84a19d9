#pragma once

#include "engine/math/vector3.h"

namespace hedgelight {

/// The sorting order that draws a sprite behind whatever is higher up or nearer the bottom of the
/// screen. A larger `offset` draws it further back.
inline int DepthOrder(Vector3 position, int offset) {
  constexpr float kStepsPerHeight = 64.0f;
  constexpr float kStepsPerDepth = 16.0f;
  constexpr double kFarthestOrder = 1e9;  // Leaves room to count on from it.
  const double steps =
      Mathf::Round(position.y * kStepsPerHeight) + Mathf::Round(position.z * kStepsPerDepth);
  return Mathf::TruncateToInt(Mathf::Clamp(-(steps + offset), -kFarthestOrder, kFarthestOrder));
}

}  // namespace hedgelight
