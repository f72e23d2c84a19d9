#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sdl_handles.h"
#include "engine/graphics/texture.h"

namespace hedgelight {

struct Mirroring {
  bool x = false;
  bool y = false;
};

/// A renderer's copies of the textures drawn with it. A mirrored picture gets a copy of its own,
/// because mirroring while drawing is many times slower without a GPU.
class DeviceTextures {
 public:
  struct Copy {
    SdlHandle<SDL_Texture> handle;
    std::uint64_t revision = 0;
    bool opaque = false;
  };

  explicit DeviceTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Up to date with `texture`, which must not be empty.
  const Copy& Get(const Texture& texture, Mirroring mirroring);
  /// Frees the copies of textures that no longer exist.
  void Sweep();

 private:
  struct Entry {
    /// Also keeps the address that is the entry's key from being used again.
    std::weak_ptr<const std::uint64_t> source;
    std::array<Copy, 4> copies;
  };

  void Upload(const Texture& texture, Mirroring mirroring, Copy& copy);

  SDL_Renderer& renderer_;
  std::unordered_map<const std::uint64_t*, Entry> entries_;
  std::vector<std::uint32_t> staging_;
};

}  // namespace hedgelight
