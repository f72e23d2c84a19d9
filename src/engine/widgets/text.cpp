/*
 * Joins a text's settings to a cached TextLayout, and hands the result to the Typesetter for
 * drawing. Arrange, Draw and layout() all go through LayOut and share the single `layout_`, so a
 * returned reference describes the box that was asked for last.
 */
#include "engine/widgets/text.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/typesetter.h"

namespace hedgelight {

void Text::Describe(TypeInfo<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize)
      .Field("minFontSize", &Text::minFontSize)
      .Field("bold", &Text::bold)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("fitHeight", &Text::fitHeight)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor);
}

const TextLayout& Text::layout() const { return LayOut(rectTransform().size()); }

const TextLayout& Text::LayOut(Vector2 box) const {
  // With endless height only the width can make the text shrink.
  if (fitHeight) box.y = Mathf::Infinity;
  layout_.Set(text_, {fontSize, minFontSize, bold, wrap, lineSpacing, alignment}, box);
  return layout_;
}

bool Text::Arrange() {
  if (!fitHeight) return false;
  RectTransform& rect = rectTransform();
  const Vector2 before = rect.size();
  // Only the height follows the lines. Comparing sizes afterwards tells the canvas whether it must
  // go round again.
  rect.SetSize({before.x, LayOut(before).extent().y});
  return rect.size() != before;
}

void Text::Draw(Painter& painter, const Surroundings& surroundings) const {
  const Color face = Faded(color * tint, surroundings);
  // Shadow and outline are multiplied by the face's alpha so that they fade with it: a shadow
  // alpha of 0.5 under a face at 0.5 is drawn at 0.25.
  const TextInk ink{face, shadow, shadowColor.WithAlpha(shadowColor.a * face.a), outline,
                    outlineColor.WithAlpha(outlineColor.a * face.a)};
  Typesetter::Get().Draw(painter, LayOut(surroundings.rect.size()), surroundings.rect, ink,
                         surroundings.toScreen, Canvas::scaleFactor());
}

}  // namespace hedgelight
