#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class Image;
class SpriteRenderer;

/// Shows a sprite renderer's sprite and colour in an image, so that whatever drives renderers can
/// be seen on a canvas. The renderer itself is best left disabled.
class SpriteWidget : public Component {
 public:
  Ref<SpriteRenderer> renderer;
  Ref<Image> image;

  static void Describe(TypeInfo<SpriteWidget>& type);

  void LateUpdate() override;
};

}  // namespace hedgelight
