/*
 * Measures, bounds and cuts up screen quads and rectangles, and rounds points to whole pixels. The
 * functions keep no state; SideLengths, IsUpright and PartOf rely on the corner order of Quad.
 */
#include "engine/graphics/quad.h"

#include <cmath>

namespace hedgelight {

Vector2 SideLengths(const Quad& quad) {
  return {Vector2::Distance(quad[0], quad[1]), Vector2::Distance(quad[0], quad[3])};
}

Rect BoundingRect(const Quad& quad) {
  const Vector2 low = Vector2::Min(Vector2::Min(quad[0], quad[1]), Vector2::Min(quad[2], quad[3]));
  const Vector2 high = Vector2::Max(Vector2::Max(quad[0], quad[1]), Vector2::Max(quad[2], quad[3]));
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool IsUpright(const Quad& quad) {
  const auto same = [](float a, float b) { return std::abs(a - b) < 0.05f; };
  return same(quad[0].y, quad[1].y) && same(quad[3].y, quad[2].y) && same(quad[0].x, quad[3].x) &&
         same(quad[1].x, quad[2].x);
}

Quad PartOf(const Quad& quad, const Rect& part) {
  Quad piece = ToQuad(part);
  for (Vector2& corner : piece) {
    // Goes corner.x of the way along the bottom and top sides, then corner.y of the way between
    // those two points, so a slanted quad is cut along its own slant.
    const Vector2 bottom = quad[0] + (quad[1] - quad[0]) * corner.x;
    const Vector2 top = quad[3] + (quad[2] - quad[3]) * corner.x;
    corner = bottom + (top - bottom) * corner.y;
  }
  return piece;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vector2 low = Vector2::Max(a.min(), b.min());
  // Holds a gap between the two at zero size instead of a negative one.
  const Vector2 high = Vector2::Max(low, Vector2::Min(a.max(), b.max()));
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

float SnapToPixel(float coordinate) {
  // Off the halves, thirds and other simple fractions that levels are laid out on.
  constexpr float kRoundUpFrom = 0.4871f;
  // Adds 0.5129 before flooring: 2.5 and 2.4999 both give 3, while 2.48 gives 2.
  return std::floor(coordinate + (1 - kRoundUpFrom));
}

Vector2 SnapToPixel(Vector2 point) { return {SnapToPixel(point.x), SnapToPixel(point.y)}; }

}  // namespace hedgelight
