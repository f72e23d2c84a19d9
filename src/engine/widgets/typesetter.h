#pragma once

#include <optional>

#include "engine/host/service.h"
#include "engine/widgets/affine.h"
#include "engine/widgets/font.h"
#include "engine/widgets/glyph_atlas.h"
#include "engine/widgets/text_style.h"

namespace hedgelight {

class Painter;
class TextLayout;

/// Keeps the fonts and draws laid-out text with them.
class Typesetter : public Service<Typesetter> {
 public:
  Font& font(bool bold);

  /// Call before a frame's first `Draw`.
  void BeginFrame() { atlas_.ForgetIfCrowded(); }

  /// Draws `layout` aligned within `area`, which `toScreen` places. Upright text at `restingScale`
  /// is rasterised at exactly its size and lands on whole pixels; any other is taken to be
  /// animated, and is scaled down from one of a few sizes.
  void Draw(Painter& painter, const TextLayout& layout, const Rect& area, const TextInk& ink,
            const Affine& toScreen, float restingScale);

 private:
  struct Pass;

  void DrawLetters(Painter& painter, const TextLayout& layout, const Rect& area, const Pass& pass);

  std::optional<Font> regular_;
  std::optional<Font> bold_;
  GlyphAtlas atlas_;
};

}  // namespace hedgelight
