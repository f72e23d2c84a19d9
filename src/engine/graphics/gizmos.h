#pragma once

#include <span>
#include <vector>

#include "engine/host/service.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace hedgelight {

class Painter;
struct Projection;

/// Marks for developers, drawn over the main camera's view. Components make them in
/// `OnDrawGizmos`, which is sent only while a `GizmoView` is enabled; they last for that frame.
class Gizmos : public Service<Gizmos> {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
  };
  struct Sphere {
    Vector3 center;
    float radius = 0;
    Color color;
    bool solid = false;
  };

  /// For the marks made from now on. Each frame starts with white.
  static inline Color color = Color::white;

  static void DrawLine(Vector3 from, Vector3 to);
  static void DrawWireSphere(Vector3 center, float radius);
  static void DrawSphere(Vector3 center, float radius);

  static std::span<const Line> lines() { return Get().lines_; }

  /// Whether any `GizmoView` is enabled.
  bool wanted() const { return views_ > 0; }
  void Clear();
  void Draw(Painter& painter, const Projection& view) const;

 private:
  friend class GizmoView;

  int views_ = 0;
  std::vector<Line> lines_;
  std::vector<Sphere> spheres_;
};

}  // namespace hedgelight
