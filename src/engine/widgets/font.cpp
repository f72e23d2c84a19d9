/*
 * Measures and draws letters through SDL_ttf. `Advance` and `Kerning` use an unhinted face at one
 * large size and cache their results as fractions of the font size, so one measurement serves
 * every size. `Rasterise` has a second, lightly hinted face, which it can resize at each call
 * without disturbing the measurements. Its picture is cropped to the ink and comes with its
 * offsets from the pen and the baseline.
 */
#include "engine/widgets/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/host/format.h"
#include "engine/host/utf8.h"

namespace hedgelight {
namespace {

/// Large enough that whole pixels measure finely.
constexpr int kMeasuringSize = 512;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_ttf counts its users.
struct LibraryUse {
  LibraryUse() { TTF_Init(); }
  ~LibraryUse() { TTF_Quit(); }
};

Face OpenFace(const std::string& path, int hinting) {
  Face face(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!face) throw std::runtime_error(Format("cannot open the font {}: {}", path, TTF_GetError()));
  TTF_SetFontHinting(face.get(), hinting);
  return face;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int column, int row) {
  const auto* line = static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch;
  // Blended surfaces hold 32-bit ARGB, so alpha is the top byte. `pitch` counts bytes and must be
  // applied before the cast.
  return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(line)[column] >> 24);
}

SDL_Rect InkBounds(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int row = 0; row < surface.h; ++row) {
    for (int column = 0; column < surface.w; ++column) {
      const SDL_Rect dot{column, row, 1, 1};
      // The union with an empty rectangle is the other one, so the first dot replaces `ink`. Dots
      // at columns 3 and 6 of one row give x 3 and width 4; a blank surface stays empty.
      if (AlphaAt(surface, column, row) > 0) SDL_UnionRect(&ink, &dot, &ink);
    }
  }
  return ink;
}

Texture Crop(const SDL_Surface& surface, const SDL_Rect& area) {
  Texture texture(area.w, area.h, {255, 255, 255, 0});
  auto pixel = texture.Edit().begin();
  for (int row = area.y; row < area.y + area.h; ++row) {
    for (int column = area.x; column < area.x + area.w; ++column) {
      (pixel++)->a = AlphaAt(surface, column, row);
    }
  }
  return texture;
}

}  // namespace

struct Font::Faces {
  explicit Faces(const std::string& path)
      : measuring(OpenFace(path, TTF_HINTING_NONE)), drawing(OpenFace(path, TTF_HINTING_LIGHT)) {}

  // Must stay the first member: the library has to start before the faces open and quit after they
  // close.
  LibraryUse library;
  Face measuring;
  Face drawing;
};

Font::Font(const std::string& path) : faces_(std::make_unique<Faces>(path)) {}

Font::~Font() = default;

float Font::Advance(char32_t letter) {
  const auto [entry, isNew] = advances_.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // An advance of 256 pixels becomes 0.5, which is 10 pixels at size 20.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
  // The first letter fills the upper 32 bits, so a pair and its reverse are separate entries.
  const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{first} << 32 | second);
  if (isNew) {
    // Modern fonts reveal their kerning only to a shaper, so compare the pair with its letters
    // apart. The bars keep overhanging ink out of the measurements.
    const char32_t pair[] = {U'|', first, second, U'|', 0};
    // The closing zeros are needed because the arrays turn into views by pointer, which read up to
    // a zero.
    const char32_t apart[] = {U'|', first, U'|', second, U'|', 0};
    // `apart` has one bar more, so its advance is added back: 1.1 - 1.4 + 0.25 gives a kerning of
    // -0.05.
    entry->second = Measure(pair) - Measure(apart) + Advance(U'|');
  }
  return entry->second;
}

float Font::Measure(std::u32string_view letters) const {
  std::string text;
  for (const char32_t letter : letters) Utf8::Append(text, letter);
  int width = 0;
  TTF_SizeUTF8(faces_->measuring.get(), text.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

GlyphPicture Font::Rasterise(char32_t letter, int pixelSize, int outline) {
  TTF_Font* face = faces_->drawing.get();
  TTF_SetFontSize(face, pixelSize);
  // The metrics are taken without an outline, whose width is added by hand below. The face keeps
  // its last outline between calls, hence the reset.
  TTF_SetFontOutline(face, 0);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
  const int ascent = TTF_FontAscent(face);

  TTF_SetFontOutline(face, outline);
  const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}),
                        SDL_FreeSurface);
  if (!surface) return {};
  const SDL_Rect ink = InkBounds(*surface);
  // A letter without ink, such as a space, gets an empty picture.
  if (SDL_RectEmpty(&ink)) return {};

  // The surface starts at the pen and the line's top, unless the letter reaches beyond them.
  const int pen = outline + std::max(0, -left);
  const int baseline = outline + std::max(ascent, top);
  // With an outline of 2 and a `left` of -3 the pen is at 5, so ink from column 0 starts 5 to its
  // left. The last value is the height of the ink's bottom above the baseline: baseline 20, top
  // row 8 and height 15 give -3, a letter that hangs below.
  return {Crop(*surface, ink), ink.x - pen, baseline - ink.y - ink.h};
}

}  // namespace hedgelight
