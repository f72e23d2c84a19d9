/*
 * Picks the raster size that serves a wanted size, and keeps the rasters in a list searched by
 * size. Choose comes first, and Slot then takes the size it returned, adding an empty entry if
 * there is none. One candidate size at a time is watched across frames.
 */
#include "engine/graphics/raster_cache.h"

#include <algorithm>

namespace hedgelight {
namespace {

constexpr int kLongestSide = 4096;
constexpr std::size_t kFreeSizes = 4;
constexpr std::size_t kMostSettledSizes = 10;
constexpr int kFramesToSettle = 20;
constexpr int kFramesToForget = 600;

/// 8, 12, 16, 24, 32, 48...: near enough together that bilinear filtering skips no pixel.
int NextRung(int length) {
  // For 20, the rung stops at 16 and the result is 24; for 13 it also stops at 16, which is
  // enough.
  int rung = 8;
  while (rung * 3 / 2 < length) rung *= 2;
  return rung >= length ? rung : rung * 3 / 2;
}

}  // namespace

PixelSize RasterCache::Choose(PixelSize wanted, std::int64_t now) {
  wanted = {std::clamp(wanted.width, 1, kLongestSide), std::clamp(wanted.height, 1, kLongestSide)};
  if (Find(wanted) || rasters_.size() < kFreeSizes) return wanted;
  // Old rasters are dropped only once a new size has settled.
  if (HasSettled(wanted, now) && MakeRoom(now)) return wanted;
  return {NextRung(wanted.width), NextRung(wanted.height)};
}

Texture& RasterCache::Slot(PixelSize size, std::int64_t now) {
  Raster* raster = Find(size);
  if (!raster) raster = &rasters_.emplace_back(Raster{size});
  raster->lastUsed = now;
  return raster->texture;
}

RasterCache::Raster* RasterCache::Find(PixelSize size) {
  const auto found = std::ranges::find(rasters_, size, &Raster::size);
  return found == rasters_.end() ? nullptr : &*found;
}

bool RasterCache::MakeRoom(std::int64_t now) {
  std::erase_if(rasters_,
                [now](const Raster& old) { return old.lastUsed < now - kFramesToForget; });
  return rasters_.size() < kMostSettledSizes;
}

bool RasterCache::HasSettled(PixelSize wanted, std::int64_t now) {
  // A candidate asked for neither in this frame nor in the last gives way to the wanted size.
  if (candidateLastSeen_ < now - 1) {
    candidate_ = wanted;
    candidateSince_ = now;
  }
  if (wanted != candidate_) return false;
  candidateLastSeen_ = now;
  return now - candidateSince_ >= kFramesToSettle;
}

}  // namespace hedgelight
