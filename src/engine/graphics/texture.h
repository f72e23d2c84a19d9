#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hedgelight {

/// One pixel. The colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, stored row by row from the top. It needs no window: a painter makes
/// its own copy on first use, refreshes it after an edit and drops it once the texture is gone.
class Texture {
 public:
  Texture() = default;
  /// Give see-through pixels the colour of their neighbours (white, for glyphs), or edges darken
  /// when the picture is scaled.
  Texture(int width, int height, Pixel fill = {});
  Texture(Texture&&) = default;
  Texture& operator=(Texture&&) = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  std::span<const Pixel> pixels() const { return pixels_; }
  /// The pixels, for writing. Ask again for each change, so that painters notice it.
  std::span<Pixel> Edit();
  /// Throws `std::out_of_range` outside the picture. Row 0 is the top one.
  Pixel At(int column, int row) const;

  /// Writes a PNG file. Throws `std::runtime_error` with the reason when it cannot.
  void SavePng(const std::string& path) const;

 private:
  friend class DeviceTextures;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
  /// Counts edits. Painters watch it weakly, which also tells them when the texture has gone.
  std::shared_ptr<std::uint64_t> revision_;
};

}  // namespace hedgelight
