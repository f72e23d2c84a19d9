/*
 * Stores lines and spheres in world space as they are asked for, and paints them later through a
 * Projection. Draw leaves the lists as they are, so marks stay until Clear. Spheres are painted
 * before the separate lines, and wire spheres are broken into short lines that share the clipping
 * in PaintLine.
 */
#include "engine/graphics/gizmos.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/projection.h"

namespace hedgelight {
namespace {

constexpr int kCircleSegments = 40;
/// Solid spheres let the scene show through.
constexpr float kSolidAlpha = 0.4f;

void PaintLine(Painter& painter, const Projection& view, Gizmos::Line line) {
  // With the nearer end first, only `from` can need cutting, and a line whose farther end is too
  // near is wholly hidden.
  if (view.Depth(line.from) > view.Depth(line.to)) std::swap(line.from, line.to);
  if (view.Depth(line.to) < view.nearClip) return;
  // The share of the line that lies before the near plane: depths of -1 and 3 with the plane at 1
  // give 0.5, so painting starts halfway.
  const float hidden =
      Mathf::InverseLerp(view.Depth(line.from), view.Depth(line.to), view.nearClip);
  const Vector3 start = Vector3::Lerp(line.from, line.to, hidden);
  painter.DrawLine(ToVector2(view.ToScreen(start)), ToVector2(view.ToScreen(line.to)), line.color);
}

Vector3 OnCircle(const Gizmos::Sphere& sphere, Vector3 x, Vector3 y, int segment) {
  // Segment 10 is a quarter turn, and segment 40 comes round to segment 0, which closes the
  // circle.
  const float angle = 2 * Mathf::PI * segment / kCircleSegments;
  return sphere.center + (x * Mathf::Cos(angle) + y * Mathf::Sin(angle)) * sphere.radius;
}

void PaintWireSphere(Painter& painter, const Projection& view, const Gizmos::Sphere& sphere) {
  // The first axis is repeated at the end so that each plane can pair an axis with the next one:
  // right and up, up and forward, forward and right.
  constexpr Vector3 kAxes[] = {Vector3::right, Vector3::up, Vector3::forward, Vector3::right};
  for (int plane = 0; plane < 3; ++plane) {
    const auto at = [&](int i) { return OnCircle(sphere, kAxes[plane], kAxes[plane + 1], i); };
    for (int i = 0; i < kCircleSegments; ++i) {
      PaintLine(painter, view, {at(i), at(i + 1), sphere.color});
    }
  }
}

void PaintSolidSphere(Painter& painter, const Projection& view, const Gizmos::Sphere& sphere) {
  // The disc is spread along the view's right and up, so its rim is as deep as its centre and one
  // test serves for all its vertices.
  if (!view.InRange(view.Depth(sphere.center))) return;
  const auto vertex = [&](Vector3 point) {
    return Vertex{
        ToVector2(view.ToScreen(point)), {}, sphere.color.WithAlpha(sphere.color.a * kSolidAlpha)};
  };
  const auto rim = [&](int i) { return vertex(OnCircle(sphere, view.right, view.up, i)); };
  for (int i = 0; i < kCircleSegments; ++i) {
    painter.DrawTriangles(std::array{vertex(sphere.center), rim(i), rim(i + 1)});
  }
}

}  // namespace

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Get().lines_.push_back({from, to, color}); }

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  Get().spheres_.push_back({center, radius, color, false});
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
  Get().spheres_.push_back({center, radius, color, true});
}

void Gizmos::Clear() {
  lines_.clear();
  spheres_.clear();
  color = Color::white;
}

void Gizmos::Draw(Painter& painter, const Projection& view) const {
  for (const Sphere& sphere : spheres_) {
    (sphere.solid ? PaintSolidSphere : PaintWireSphere)(painter, view, sphere);
  }
  for (const Line& line : lines_) PaintLine(painter, view, line);
}

}  // namespace hedgelight
