/*
 * Copies a renderer's sprite and colour to an image in `LateUpdate`, after the frame's ordinary
 * updates have had their chance to change them.
 */
#include "ui/helpers/sprite_widget.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"

namespace hedgelight {

void SpriteWidget::Describe(TypeInfo<SpriteWidget>& type) {
  type.Required("renderer", &SpriteWidget::renderer).Required("image", &SpriteWidget::image);
}

void SpriteWidget::LateUpdate() {
  image->sprite = renderer->sprite;
  image->color = renderer->color;
}

}  // namespace hedgelight
