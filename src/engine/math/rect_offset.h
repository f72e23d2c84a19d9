#pragma once

namespace hedgelight {

/// Whole-pixel margins on the four sides of a rectangle.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool operator==(const RectOffset&) const = default;
};

}  // namespace hedgelight
