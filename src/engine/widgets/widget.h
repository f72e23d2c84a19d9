#pragma once

#include "engine/math/rect.h"
#include "engine/scene/transform.h"
#include "engine/widgets/affine.h"

namespace hedgelight {

class Painter;
class RectTransform;

/// What a widget's canvas and ancestors make of it in this frame.
struct Surroundings {
  Rect rect;        ///< In the widget's own space.
  Affine toScreen;  ///< From the widget's own space to screen pixels.
  Rect clip;        ///< The part of the screen where it can be seen and hit.
  float alpha = 1;
  bool blocksRaycasts = true;
};

/// A component that lives under a canvas. Besides the usual messages, the canvas sends it the ones
/// below before each frame is drawn.
class Widget : public Component {
 public:
  /// An object that was given none gets one that fills its parent.
  RectTransform& rectTransform() const;

  /// Sizes the widget or places its children, which have been arranged already. Says whether
  /// anything changed, in which case the canvas goes round again.
  virtual bool Arrange() { return false; }
  /// Brings the widget's look up to date, after layout and selection have settled.
  virtual void Present() {}
  /// Alters the surroundings of this object and of everything under it.
  virtual void Influence(Surroundings&) const {}
  virtual void Draw(Painter&, const Surroundings&) const {}
  /// Whether a pointer at this screen point lands on the widget.
  virtual bool IsHit(Vector2, const Surroundings&) const { return false; }

 private:
  mutable Ref<RectTransform> rectTransform_;
};

}  // namespace hedgelight
