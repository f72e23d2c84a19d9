#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace hedgelight {

/// One letter in white, cropped to its ink.
struct GlyphPicture {
  Texture pixels;
  int left = 0;    ///< Pixels from the pen to the picture's left edge.
  int bottom = 0;  ///< Pixels from the baseline up to the picture's bottom edge.
};

/// One weight of a typeface. It measures in ems, without hinting, so that a text breaks at the same
/// words on every screen.
class Font {
 public:
  static constexpr float kAscent = 0.975f;  ///< Centres capitals on their line.
  static constexpr float kLineHeight = 1.25f;

  /// Throws `std::runtime_error` when the file is not a usable font.
  explicit Font(const std::string& path);
  ~Font();

  float Advance(char32_t letter);
  /// What is added to the gap between two neighbours.
  float Kerning(char32_t first, char32_t second);

  /// With an `outline` above 0, the letter's edge, that many pixels to either side.
  GlyphPicture Rasterise(char32_t letter, int pixelSize, int outline);

 private:
  struct Faces;

  float Measure(std::u32string_view letters) const;

  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace hedgelight
