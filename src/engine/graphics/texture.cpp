/*
 * Keeps a picture as one flat array of pixels beside a shared count of its edits, and hands it to
 * SDL_image for writing to disk.
 */
#include "engine/graphics/texture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/graphics/sdl_handles.h"
#include "engine/host/format.h"

namespace hedgelight {

// A negative side counts as 0. The members start in the order of their declaration, so `pixels_`
// can rely on both sides being clamped already.
Texture::Texture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill),
      revision_(std::make_shared<std::uint64_t>()) {}

std::span<Pixel> Texture::Edit() {
  // A default-made or moved-from texture has no counter to raise.
  if (revision_) ++*revision_;
  return pixels_;
}

Pixel Texture::At(int column, int row) const {
  if (column < 0 || column >= width_ || row < 0 || row >= height_) {
    throw std::out_of_range(Format("no pixel ({}, {}) in {} x {}", column, row, width_, height_));
  }
  // In a picture 4 wide, column 1 of row 2 is at 2 * 4 + 1 = 9.
  return pixels_[static_cast<std::size_t>(row) * width_ + column];
}

void Texture::SavePng(const std::string& path) const {
  // SDL only reads the pixels, but has no surface over constant memory.
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_,
                                             32, width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
          "cannot make a surface");
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(Format("cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace hedgelight
