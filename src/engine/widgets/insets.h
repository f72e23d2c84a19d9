#pragma once

#include "engine/math/rect.h"

namespace hedgelight {

class DataNode;
class LoadContext;

/// Room kept free inside a rectangle's edges. Negative amounts reach outside.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  constexpr Vector2 total() const { return {left + right, bottom + top}; }
  constexpr Rect Inside(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - total().x, rect.height - total().y};
  }
};

/// One number for all four edges, or [left, bottom, right, top].
void ReadValue(Insets& value, const DataNode& node, LoadContext& context);

}  // namespace hedgelight
