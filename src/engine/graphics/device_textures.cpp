#include "engine/graphics/device_textures.h"

namespace hedgelight {

const DeviceTextures::Copy& DeviceTextures::Get(const Texture& texture, Mirroring mirroring) {
  Entry& entry = entries_[texture.revision_.get()];
  Copy& copy = entry.copies[mirroring.x + 2 * mirroring.y];
  if (copy.handle && copy.revision == *texture.revision_) return copy;

  if (!copy.handle) {
    entry.source = texture.revision_;
    copy.handle =
        Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              texture.width(), texture.height()),
            "cannot make a texture");
  }
  Upload(texture, mirroring, copy);
  return copy;
}

void DeviceTextures::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

void DeviceTextures::Upload(const Texture& texture, Mirroring mirroring, Copy& copy) {
  const int width = texture.width();
  const int height = texture.height();
  staging_.resize(texture.pixels().size());
  std::uint8_t commonAlphaBits = SDL_ALPHA_OPAQUE;
  for (int row = 0; row < height; ++row) {
    const Pixel* from = &texture.pixels()[(mirroring.y ? height - 1 - row : row) * width];
    std::uint32_t* to = &staging_[row * width];
    for (int column = 0; column < width; ++column) {
      const Pixel pixel = from[mirroring.x ? width - 1 - column : column];
      to[column] = std::uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
      commonAlphaBits &= pixel.a;
    }
  }
  SDL_UpdateTexture(copy.handle.get(), nullptr, staging_.data(), width * sizeof(std::uint32_t));
  SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
  copy.revision = *texture.revision_;
  copy.opaque = commonAlphaBits == SDL_ALPHA_OPAQUE;
}

}  // namespace hedgelight
