#pragma once

#include "engine/graphics/quad.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace hedgelight {

/// Where one flat space lies in another: moved, turned and scaled.
struct Affine {
  Vector2 origin;
  Vector2 xAxis = Vector2::right;
  Vector2 yAxis = Vector2::up;

  Vector2 Apply(Vector2 point) const { return origin + ApplyToVector(point); }
  Vector2 ApplyToVector(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  /// The same for a space that lies at `inner` within this one.
  Affine operator*(const Affine& inner) const;

  /// Whether a scale of zero has flattened the space, which leaves no way back into it.
  bool flat() const;
  /// The reverse of `Apply`; zero when the space is flat.
  Vector2 Undo(Vector2 point) const;

  /// Neither turned nor mirrored.
  bool upright() const;
  /// The larger of the two axes' scales.
  float scale() const;

  Quad Corners(const Rect& rect) const;
  /// The upright rectangle around the corners.
  Rect Bounds(const Rect& rect) const { return BoundingRect(Corners(rect)); }
};

}  // namespace hedgelight
