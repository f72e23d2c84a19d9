#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/texture.h"

namespace hedgelight {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// The sizes at which one sprite has been rasterised. A sprite drawn pixel for pixel is crispest
/// and quickest, but one that keeps changing size must not keep being rasterised: so a size gets a
/// raster of its own if it is among the first few or holds still for a while, and otherwise shares
/// the next larger of a fixed ladder of sizes.
class RasterCache {
 public:
  /// The size of the raster to use for `wanted`. `now` counts drawn frames.
  PixelSize Choose(PixelSize wanted, std::int64_t now);
  /// The raster of that size; empty if the caller has yet to fill it. Valid until the next call.
  Texture& Slot(PixelSize size, std::int64_t now);

 private:
  struct Raster {
    PixelSize size;
    std::int64_t lastUsed = 0;
    Texture texture;
  };

  Raster* Find(PixelSize size);
  /// Drops the rasters that have long gone unused. False if too many are left to add another.
  bool MakeRoom(std::int64_t now);
  bool HasSettled(PixelSize wanted, std::int64_t now);

  std::vector<Raster> rasters_;
  PixelSize candidate_;  ///< The size that is being watched to see whether it holds still.
  std::int64_t candidateSince_ = 0;
  std::int64_t candidateLastSeen_ = 0;
};

}  // namespace hedgelight
