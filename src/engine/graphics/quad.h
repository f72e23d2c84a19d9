#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace hedgelight {

/// The corners of a picture on the screen: its bottom left, bottom right, top right and top left.
using Quad = std::array<Vector2, 4>;

constexpr Quad ToQuad(const Rect& area) {
  return {area.min(), Vector2{area.xMax(), area.y}, area.max(), Vector2{area.x, area.yMax()}};
}

/// The lengths of the bottom and left sides.
Vector2 SideLengths(const Quad& quad);
Rect BoundingRect(const Quad& quad);
/// Whether the picture's sides run along the screen's. It may still be mirrored.
bool IsUpright(const Quad& quad);
/// The piece of `quad` that `part` marks, 0..1 from the picture's bottom left.
Quad PartOf(const Quad& quad, const Rect& part);

/// Has no area when the two do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
/// The area that the two span; positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// The nearest whole pixel. Neighbours that meet on a half pixel agree despite rounding error.
float SnapToPixel(float coordinate);
Vector2 SnapToPixel(Vector2 point);

}  // namespace hedgelight
