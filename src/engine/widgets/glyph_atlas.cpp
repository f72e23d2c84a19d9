/*
 * Packs rasterised letters onto shared square pages and remembers where each one went. `Find`
 * answers from the map; on a miss `Add` rasterises the letter, has `MakeRoom` move the cursor, and
 * pastes there. The cursor belongs to the last page, and earlier pages are not written again.
 */
#include "engine/widgets/glyph_atlas.h"

#include <algorithm>

#include "engine/widgets/font.h"

namespace hedgelight {
namespace {

constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 48;
/// Clear pixels around each glyph, so that its edge is smooth when it is turned or scaled.
constexpr int kMargin = 1;

void Paste(const Texture& picture, Texture& page, int left, int top) {
  const auto target = page.Edit();
  for (int row = 0; row < picture.height(); ++row) {
    std::copy_n(picture.pixels().begin() + row * picture.width(), picture.width(),
                target.begin() + (top + row) * page.width() + left);
  }
}

Rect ToRect(int x, int y, int width, int height, float scale) {
  return {static_cast<float>(x) * scale, static_cast<float>(y) * scale,
          static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
  auto entry = glyphs_.find(key);
  if (entry == glyphs_.end()) entry = glyphs_.emplace(key, Add(key)).first;
  return entry->second;
}

// Glyphs point into `pages_`, so both must go together. `MakeRoom` resets the cursor once it finds
// no page.
void GlyphAtlas::ForgetIfCrowded() {
  if (pages_.size() <= kMostPages) return;
  glyphs_.clear();
  pages_.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
  const GlyphPicture picture = key.font->Rasterise(key.letter, key.pixelSize, key.outline);
  const int width = picture.pixels.width() + 2 * kMargin;
  const int height = picture.pixels.height() + 2 * kMargin;
  // `Find` stores this empty glyph too, so a letter without ink or too big for a page is
  // rasterised only once.
  if (picture.pixels.empty() || width > kPageSize || height > kPageSize) return {};

  MakeRoom(width, height);
  Paste(picture.pixels, pages_.back(), column_ + kMargin, rowTop_ + kMargin);
  // Growing a deque at its end leaves its pages in place, so `page` stays valid. Pixel rows count
  // from the top but `part` from the bottom: at `rowTop_` 0, a height of 20 starts at 492 / 512.
  const Glyph glyph{
      .page = &pages_.back(),
      .part = ToRect(column_, kPageSize - rowTop_ - height, width, height, 1.0f / kPageSize),
      .area = ToRect(picture.left - kMargin, picture.bottom - kMargin, width, height, 1)};
  column_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  return glyph;
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (column_ + width > kPageSize) {
    rowTop_ += rowHeight_;
    column_ = rowHeight_ = 0;
  }
  // Comes after the row wrap, which may have pushed `rowTop_` too far down for this height.
  if (pages_.empty() || rowTop_ + height > kPageSize) {
    pages_.emplace_back(kPageSize, kPageSize, Pixel{255, 255, 255, 0});
    column_ = rowTop_ = rowHeight_ = 0;
  }
}

}  // namespace hedgelight
