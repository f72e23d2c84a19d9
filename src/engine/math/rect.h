#pragma once

#include "engine/math/vector2.h"

namespace hedgelight {

/// An upright rectangle; (x, y) is the corner with the lowest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return min() + size() / 2; }

  /// The low edges are inside and the high ones are not, so neighbours never share a point.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace hedgelight
