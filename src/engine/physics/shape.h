#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace hedgelight {

/// The space that a collider takes up, in world coordinates.
struct Shape {
  enum class Kind { Box, Sphere };

  struct Entry {
    float distance;
    Vector3 normal;
  };

  Kind kind = Kind::Box;
  Vector3 center;
  Quaternion rotation;
  Vector3 halfSize;  ///< Along its own axes. A sphere has its radius in all three.

  static Shape Sphere(Vector3 center, float radius) {
    return {Kind::Sphere, center, Quaternion::identity, Vector3::one * radius};
  }

  float radius() const { return halfSize.x; }
  Bounds bounds() const;

  /// Where a ray enters; nothing for one that starts inside. `direction` has length 1.
  std::optional<Entry> Raycast(Vector3 origin, Vector3 direction) const;
};

}  // namespace hedgelight
