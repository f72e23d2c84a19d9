#pragma once

#include <compare>
#include <deque>
#include <map>

#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

namespace hedgelight {

class Font;

/// Letters rasterised at the sizes they are drawn at, packed in rows onto shared textures.
class GlyphAtlas {
 public:
  static constexpr int kLargestSize = 256;   ///< Pixels to the em.
  static constexpr int kWidestOutline = 32;  ///< Pixels.

  struct Key {
    Font* font = nullptr;
    char32_t letter = 0;
    int pixelSize = 0;
    int outline = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    const Texture* page = nullptr;  ///< Null for a letter without ink.
    Rect part;                      ///< Of the page, 0..1.
    Rect area;                      ///< Pixels, from the pen on the baseline.
  };

  /// Valid until `ForgetIfCrowded`.
  const Glyph& Find(const Key& key);

  /// Starts afresh once resizing the window has left too many sizes behind. Call between frames.
  void ForgetIfCrowded();

 private:
  Glyph Add(const Key& key);
  void MakeRoom(int width, int height);

  std::map<Key, Glyph> glyphs_;
  std::deque<Texture> pages_;
  int column_ = 0;
  int rowTop_ = 0;
  int rowHeight_ = 0;
};

}  // namespace hedgelight
