#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/quad.h"

namespace hedgelight {

class Texture;

/// Turns the shapes of masks into clip rectangles. Clipping needs no render target or special
/// blending, so a mask gives the same pixels with every driver.
class Stencil {
 public:
  /// Starts afresh over the whole pixels that `area` touches.
  void Reset(const Rect& area);
  /// Covers the pixels where `shape`, drawn on `quad`, has at least the alpha `cutoff`.
  void Cover(const Texture& shape, const Quad& quad, float cutoff);
  /// Rectangles that make up the covered pixels, or the others. Valid until the next call.
  std::span<const Rect> Rectangles(bool covered);

 private:
  std::span<std::uint8_t> Row(int y);

  int left_ = 0;
  int bottom_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> covered_;
  std::vector<Rect> rectangles_;
};

}  // namespace hedgelight
