#pragma once

#include "engine/math/rect.h"

namespace hedgelight {

/// The point at `share`, 0..1 from the rectangle's bottom left.
constexpr Vector2 PointIn(const Rect& rect, Vector2 share) {
  return rect.min() + Vector2::Scale(rect.size(), share);
}

/// A rectangle of `size` whose point at `share` lies on the same point of `area`.
constexpr Rect AlignedIn(const Rect& area, Vector2 size, Vector2 share) {
  const Vector2 low = PointIn(area, share) - Vector2::Scale(size, share);
  return {low.x, low.y, size.x, size.y};
}

/// The largest rectangle shaped like `shape` that fits in the middle of `area`.
constexpr Rect FittedIn(const Rect& area, Vector2 shape) {
  const float scale = Mathf::Min(area.width / shape.x, area.height / shape.y);
  return AlignedIn(area, shape * scale, {0.5f, 0.5f});
}

}  // namespace hedgelight
