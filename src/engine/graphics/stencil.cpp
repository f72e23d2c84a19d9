/*
 * Marks which pixels of an area are covered by shapes, and turns the marks into rectangles. Reset
 * sets the area and clears it, each Cover adds one shape, and Rectangles then lists the covered or
 * the uncovered part. The marks are kept row by row from the bottom.
 */
#include "engine/graphics/stencil.h"

#include <algorithm>

#include "engine/graphics/texture.h"

namespace hedgelight {

void Stencil::Reset(const Rect& area) {
  left_ = Mathf::FloorToInt(area.x);
  bottom_ = Mathf::FloorToInt(area.y);
  // The far edges round up as the near ones round down, so pixels that the area only partly
  // touches are included.
  width_ = Mathf::CeilToInt(area.xMax()) - left_;
  height_ = Mathf::CeilToInt(area.yMax()) - bottom_;
  covered_.assign(static_cast<std::size_t>(width_) * height_, false);
}

void Stencil::Cover(const Texture& shape, const Quad& quad, float cutoff) {
  const Vector2 across = quad[1] - quad[0];
  const Vector2 up = quad[3] - quad[0];
  const float area = Cross(across, up);
  // A flat quad would divide by zero below. A mirrored one has a negative area, whose sign cancels
  // out in those divisions.
  if (area == 0) return;

  const Rect bounds = BoundingRect(quad);
  const auto within = [](float from, int size) {
    return std::clamp(Mathf::FloorToInt(from), 0, size);
  };
  const int firstColumn = within(bounds.x - left_, width_);
  const int endColumn = within(bounds.xMax() - left_ + 1, width_);
  const int endRow = within(bounds.yMax() - bottom_ + 1, height_);
  for (int y = within(bounds.y - bottom_, height_); y < endRow; ++y) {
    const std::span<std::uint8_t> row = Row(y);
    for (int x = firstColumn; x < endColumn; ++x) {
      const Vector2 centre = Vector2{left_ + x + 0.5f, bottom_ + y + 0.5f} - quad[0];
      // Dividing by the area gives how far the pixel's centre lies along the bottom side, and on
      // the next line along the left side, taken from 1 because texture lines count from the top.
      const float column = Cross(centre, up) / area * shape.width();
      const float line = (1 - Cross(across, centre) / area) * shape.height();
      if (!(column >= 0 && column < shape.width() && line >= 0 && line < shape.height())) continue;
      const Pixel texel =
          shape.pixels()[static_cast<int>(line) * shape.width() + static_cast<int>(column)];
      // A cutoff of 0.5 puts the limit at 127.5, so an alpha of 128 counts. Marks are set but not
      // cleared here, so overlapping shapes add up.
      if (texel.a >= cutoff * 255) row[x] = true;
    }
  }
}

std::span<const Rect> Stencil::Rectangles(bool covered) {
  rectangles_.clear();
  for (int y = 0, bandEnd = 0; y < height_; y = bandEnd) {
    const std::span<std::uint8_t> row = Row(y);
    // Equal rows join into one band: two rows of 0110 give one covered rectangle of 2 by 2, or two
    // uncovered ones 1 wide and 2 high.
    for (bandEnd = y + 1; bandEnd < height_ && std::ranges::equal(row, Row(bandEnd));) ++bandEnd;

    for (auto run = std::ranges::find(row, covered); run != row.end();) {
      const auto runEnd = std::find(run, row.end(), !covered);
      rectangles_.push_back({static_cast<float>(left_ + (run - row.begin())),
                             static_cast<float>(bottom_ + y), static_cast<float>(runEnd - run),
                             static_cast<float>(bandEnd - y)});
      run = std::find(runEnd, row.end(), covered);
    }
  }
  return rectangles_;
}

std::span<std::uint8_t> Stencil::Row(int y) {
  return std::span(covered_).subspan(static_cast<std::size_t>(y) * width_, width_);
}

}  // namespace hedgelight
