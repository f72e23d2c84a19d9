/*
 * Switches one entry between its locked and unlocked looks. The picture, title and tint wait in
 * fields and reach the widgets on unlocking.
 */
#include "ui/gallery/gallery_item.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void GalleryItem::Describe(TypeInfo<GalleryItem>& type) {
  type.Required("lockOverlay", &GalleryItem::lockOverlay)
      .Required("image", &GalleryItem::image)
      .Required("label", &GalleryItem::label)
      .Field("picture", &GalleryItem::picture)
      .Field("simpleImage", &GalleryItem::simpleImage)
      .Field("tint", &GalleryItem::tint)
      .Field("title", &GalleryItem::title)
      .Hook("SetLocked", &GalleryItem::SetLocked)
      .Hook("SetPicture", &GalleryItem::SetPicture)
      .Hook("SetLabel", &GalleryItem::SetLabel);
}

// Locking only raises the overlay; the picture and label stay as they were. Unlocking again just
// applies the same fields once more.
void GalleryItem::SetLocked(bool locked) {
  lockOverlay->SetActive(locked);
  if (locked) return;
  SetPicture(picture);
  SetLabel(title);
  image->sliced = !simpleImage;
  image->color = tint;
}

void GalleryItem::SetPicture(Asset<Sprite> sprite) {
  if (!sprite) return;
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  // The image's object may start out inactive, so an entry without a picture need not show an
  // empty frame.
  image->gameObject().SetActive(true);
}

void GalleryItem::SetLabel(std::string_view text) {
  if (!text.empty()) label->SetText(text);
}

}  // namespace hedgelight
