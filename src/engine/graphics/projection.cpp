/*
 * Converts between world space and one camera's pixels, and decides where flat pictures fall on
 * the pixel grid. An object's transform becomes a matrix, the corners of its local rectangle go
 * through that matrix and then through the camera, and the result is a screen quad or nothing.
 * PixelAnchor builds on that quad and remembers the object's position between calls.
 */
#include "engine/graphics/projection.h"

#include "engine/scene/transform.h"

namespace hedgelight {
namespace {

Matrix4x4 FromAxes(Vector3 x, Vector3 y, Vector3 z, Vector3 origin) {
  return {x.x, y.x, z.x, origin.x, x.y, y.y, z.y, origin.y, x.z, y.z, z.z, origin.z, 0, 0, 0, 1};
}

}  // namespace

Matrix4x4 LocalToWorld(const Transform& transform) {
  return FromAxes(transform.TransformVector(Vector3::right), transform.TransformVector(Vector3::up),
                  transform.TransformVector(Vector3::forward), transform.position());
}

float Projection::PixelsPerUnit(float depth) const {
  if (orthographic) return scale;
  // Depths within the epsilon of zero, on either side, count as the epsilon, so the division stays
  // finite.
  return scale / (Mathf::Abs(depth) < kVectorEpsilon ? kVectorEpsilon : depth);
}

Matrix4x4 Projection::Facing(Vector3 point, float degrees) const {
  const float cos = Mathf::Cos(degrees * Mathf::Deg2Rad);
  const float sin = Mathf::Sin(degrees * Mathf::Deg2Rad);
  return FromAxes(right * cos + up * sin, up * cos - right * sin, forward, point);
}

Vector3 Projection::ToScreen(Vector3 point) const {
  const Vector3 offset = point - position;
  const float depth = Vector3::Dot(offset, forward);
  const Vector2 aside{Vector3::Dot(offset, right), Vector3::Dot(offset, up)};
  return ToVector3(screenSize / 2 + aside * PixelsPerUnit(depth), depth);
}

Vector3 Projection::ToWorld(Vector3 screenPoint) const {
  const Vector2 aside = (ToVector2(screenPoint) - screenSize / 2) / PixelsPerUnit(screenPoint.z);
  return position + right * aside.x + up * aside.y + forward * screenPoint.z;
}

std::optional<Quad> Projection::ToScreen(const Matrix4x4& localToWorld, const Rect& local) const {
  Quad quad = ToQuad(local);
  for (Vector2& corner : quad) {
    const Vector3 point = ToScreen(localToWorld.MultiplyPoint(ToVector3(corner)));
    // One corner out of range drops the whole quad, as nothing is clipped here.
    if (!InRange(point.z)) return std::nullopt;
    corner = ToVector2(point);
  }
  if (!BoundingRect(quad).Overlaps(screenRect())) return std::nullopt;
  return quad;
}

std::optional<Quad> PixelAnchor::Place(const Projection& view, const Matrix4x4& localToWorld,
                                       const Rect& local) {
  const Vector3 position = localToWorld.MultiplyPoint(Vector3::zero);
  // The first call has no earlier position to compare with and counts as at rest.
  const bool atRest = lastPosition_.value_or(position) == position;
  lastPosition_ = position;

  std::optional<Quad> quad = view.ToScreen(localToWorld, local);
  if (quad && atRest && view.orthographic) {
    // The shift comes from the world origin alone, so things at rest move alike: with the origin
    // at 100.3 pixels across, each moves by -0.3.
    const Vector2 origin = ToVector2(view.ToScreen(Vector3::zero));
    for (Vector2& corner : *quad) corner += SnapToPixel(origin) - origin;
  }
  return quad;
}

}  // namespace hedgelight
