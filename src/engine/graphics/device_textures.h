#pragma once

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

  bool operator==(const Mirroring&) const = default;
};

/// A renderer's copies of the textures drawn with it. A mirrored or tinted picture gets a copy of
/// its own, because doing either while drawing is many times slower without a GPU.
class DeviceTextures {
 public:
  static constexpr Pixel kNoTint{255, 255, 255, 255};

  struct Copy {
    SdlHandle<SDL_Texture> handle;
    Mirroring mirroring;
    Pixel tint = kNoTint;  ///< Already multiplied in.
    std::uint64_t revision = 0;
    std::int64_t lastUsed = 0;  ///< In frames.
    bool opaque = false;
  };

  explicit DeviceTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Up to date with `texture`, which must not be empty, and valid until the next call. It comes
  /// without the tint when the texture is being drawn in too many.
  const Copy& Get(const Texture& texture, Mirroring mirroring, Pixel tint);
  /// Ends a frame, and frees the copies of textures that no longer exist.
  void Sweep();

 private:
  struct Entry {
    /// Also keeps the address that is the entry's key from being used again.
    std::weak_ptr<const std::uint64_t> source;
    std::vector<Copy> copies;
  };

  /// Nothing when there is no room for another tint.
  Copy* SpareCopy(Entry& entry, const Texture& texture, Pixel tint);
  static void Upload(const Texture& texture, Copy& copy);

  SDL_Renderer& renderer_;
  std::unordered_map<const std::uint64_t*, Entry> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace hedgelight
