/*
 * Keeps renderer copies of textures with the mirroring and tint already worked into their pixels.
 * Get looks for a matching copy, or else takes an idle or new one from SpareCopy, and has Upload
 * fill it when its pixels are not current. Sweep has to run once a frame, because its counter
 * decides which copies are idle.
 */
#include "engine/graphics/device_textures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hedgelight {
namespace {

/// A swarm of particles has nearly as many tints as members, and none of them lasts.
constexpr std::size_t kMostCopies = 8;

// Rounds down: 200 under a tint of 128 gives 25600 / 255 = 100, while a tint of 255 changes
// nothing.
std::uint32_t Multiply(std::uint32_t channel, std::uint32_t tint) { return channel * tint / 255; }

}  // namespace

const DeviceTextures::Copy& DeviceTextures::Get(const Texture& texture, Mirroring mirroring,
                                                Pixel tint) {
  Entry& entry = entries_[texture.revision_.get()];
  const auto found = std::ranges::find_if(entry.copies, [&](const Copy& copy) {
    return copy.mirroring == mirroring && copy.tint == tint;
  });
  const bool isKnown = found != entry.copies.end();
  Copy* copy = isKnown ? &*found : SpareCopy(entry, texture, tint);
  // This goes one level deep at most, since SpareCopy refuses only real tints.
  if (!copy) return Get(texture, mirroring, kNoTint);

  copy->mirroring = mirroring;
  copy->tint = tint;
  copy->lastUsed = frame_;
  // A recycled copy counts as unknown too: its revision may match, but its pixels are those of
  // another tint.
  if (!isKnown || copy->revision != *texture.revision_) Upload(texture, *copy);
  return *copy;
}

void DeviceTextures::Sweep() {
  ++frame_;
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

DeviceTextures::Copy* DeviceTextures::SpareCopy(Entry& entry, const Texture& texture, Pixel tint) {
  // A picture that fades takes turns with two copies.
  const auto idle = std::ranges::find_if(entry.copies, [this](const Copy& copy) {
    // Untinted copies are not recycled. A tinted one must have gone unused for the whole last
    // frame: in frame 10 it qualifies if last used in frame 8 or before.
    return copy.tint != kNoTint && copy.lastUsed < frame_ - 1;
  });
  if (idle != entry.copies.end()) return &*idle;
  // Only tinted copies are held to the limit, so the untinted fallback in Get finds a place.
  if (tint != kNoTint && entry.copies.size() >= kMostCopies) return nullptr;

  entry.source = texture.revision_;
  entry.copies.push_back(
      {Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                             texture.width(), texture.height()),
           "cannot make a texture")});
  return &entry.copies.back();
}

void DeviceTextures::Upload(const Texture& texture, Copy& copy) {
  const Mirroring mirroring = copy.mirroring;
  const Pixel tint = copy.tint;
  const int width = texture.width();
  const int height = texture.height();
  void* rows = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(copy.handle.get(), nullptr, &rows, &pitch) != 0) {
    throw std::runtime_error(std::string("cannot fill a texture: ") + SDL_GetError());
  }
  // Keeps the bits that the tint and all pixels have in common, so a single alpha of 254 is enough
  // to make the result differ from 255.
  std::uint8_t commonAlphaBits = tint.a;
  for (int row = 0; row < height; ++row) {
    const Pixel* from = &texture.pixels()[(mirroring.y ? height - 1 - row : row) * width];
    // The pitch is in bytes and may be longer than a row of pixels.
    std::uint32_t* to = static_cast<std::uint32_t*>(rows) + row * pitch / sizeof(std::uint32_t);
    for (int column = 0; column < width; ++column) {
      const Pixel pixel = from[mirroring.x ? width - 1 - column : column];
      to[column] = Multiply(pixel.a, tint.a) << 24 | Multiply(pixel.r, tint.r) << 16 |
                   Multiply(pixel.g, tint.g) << 8 | Multiply(pixel.b, tint.b);
      commonAlphaBits &= pixel.a;
    }
  }
  SDL_UnlockTexture(copy.handle.get());
  SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
  copy.revision = *texture.revision_;
  copy.opaque = commonAlphaBits == SDL_ALPHA_OPAQUE;
}

}  // namespace hedgelight
