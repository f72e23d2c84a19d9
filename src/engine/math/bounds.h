/*
 * Stores a box as centre and size and works out its corners on demand; MinMax converts the other
 * way.
 */
#pragma once

#include "engine/math/vector3.h"

namespace hedgelight {

/// A box along the axes.
struct Bounds {
  Vector3 center;
  Vector3 size;

  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

  constexpr Vector3 extents() const { return size / 2; }
  constexpr Vector3 min() const { return center - extents(); }
  constexpr Vector3 max() const { return center + extents(); }

  /// The faces count as inside.
  constexpr bool Contains(Vector3 point) const {
    // The room left to the faces on each axis. A negative size leaves less than none, so such a
    // box contains nothing.
    const Vector3 room = extents() - Vector3::Abs(point - center);
    return room.x >= 0 && room.y >= 0 && room.z >= 0;
  }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace hedgelight
