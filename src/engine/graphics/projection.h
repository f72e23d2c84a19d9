#pragma once

#include <optional>

#include "engine/graphics/quad.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace hedgelight {

class Transform;

Matrix4x4 LocalToWorld(const Transform& transform);

/// How one camera maps the world onto a screen at one moment. Screen points are pixels from the
/// bottom left, with the distance in front of the camera as their z.
struct Projection {
  Vector3 position;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
  Vector2 screenSize;
  bool orthographic = true;
  float scale = 1;  ///< Pixels to a world unit; in perspective, at a distance of one unit.
  float nearClip = 0;
  float farClip = 0;

  Rect screenRect() const { return {0, 0, screenSize.x, screenSize.y}; }
  float Depth(Vector3 point) const { return Vector3::Dot(point - position, forward); }
  bool InRange(float depth) const { return depth >= nearClip && depth <= farClip; }
  float PixelsPerUnit(float depth) const;

  /// The frame at `point` whose x-y plane faces the camera, turned anticlockwise by `degrees`.
  Matrix4x4 Facing(Vector3 point, float degrees = 0) const;

  Vector3 ToScreen(Vector3 point) const;
  Vector3 ToWorld(Vector3 screenPoint) const;
  /// A rectangle of an object's x-y plane; nothing if it is off the screen or out of range.
  std::optional<Quad> ToScreen(const Matrix4x4& localToWorld, const Rect& local) const;
};

/// Decides how an object falls on the pixel grid. Things at rest must all cross from one pixel to
/// the next in the same frame as the camera glides, or the scenery would crawl; whereas a thing
/// that the camera follows would tremble on that grid, and so keeps to the screen's.
class PixelAnchor {
 public:
  /// Like `Projection::ToScreen`. Call it once for each frame drawn.
  std::optional<Quad> Place(const Projection& view, const Matrix4x4& localToWorld,
                            const Rect& local);

 private:
  std::optional<Vector3> lastPosition_;
};

}  // namespace hedgelight
