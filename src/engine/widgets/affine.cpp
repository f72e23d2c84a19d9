/*
 * Composes, inverts and measures flat mappings made of an origin and two axes.
 */
#include "engine/widgets/affine.h"

namespace hedgelight {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

Affine Affine::operator*(const Affine& inner) const {
  // The axes are directions, so unlike the origin they must not pick up the outer offset.
  return {Apply(inner.origin), ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis)};
}

bool Affine::flat() const { return Mathf::Abs(Cross(xAxis, yAxis)) < kTiny; }

Vector2 Affine::Undo(Vector2 point) const {
  if (flat()) return {};
  const Vector2 offset = point - origin;
  // Cramer's rule: axes (2, 0) and (0, 4) with offset (2, 4) give (8, 8) / 8 = (1, 1).
  return Vector2{Cross(offset, yAxis), Cross(xAxis, offset)} / Cross(xAxis, yAxis);
}

bool Affine::upright() const {
  return xAxis.x > 0 && yAxis.y > 0 && Mathf::Abs(xAxis.y) + Mathf::Abs(yAxis.x) < kTiny;
}

float Affine::scale() const { return Mathf::Max(xAxis.magnitude(), yAxis.magnitude()); }

Quad Affine::Corners(const Rect& rect) const {
  return {Apply(rect.min()), Apply({rect.xMax(), rect.y}), Apply(rect.max()),
          Apply({rect.x, rect.yMax()})};
}

}  // namespace hedgelight
