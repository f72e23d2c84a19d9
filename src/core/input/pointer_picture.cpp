/*
 * Sets the mouse pointer's picture on enabling, and on disabling clears it only if the pointer
 * still shows this component's own picture.
 */
#include "core/input/pointer_picture.h"

#include "engine/graphics/sprite.h"
#include "engine/host/screen.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void PointerPicture::Describe(TypeInfo<PointerPicture>& type) {
  type.Required("picture", &PointerPicture::picture);
}

void PointerPicture::OnEnable() { Cursor::SetPicture(picture); }

void PointerPicture::OnDisable() {
  if (Cursor::picture() == picture) Cursor::SetPicture(nullptr);
}

}  // namespace hedgelight
