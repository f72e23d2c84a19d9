/*
 * Shows the glyph for the current input device on an image. While enabled it listens for device
 * changes, and each change, like enabling and starting, goes through `Refresh`, which asks the
 * table for the entry and then the sprite.
 */
#include "platform/glyphs/input_glyph_image.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "platform/glyphs/input_glyph_table.h"
#include "platform/online_services_manager.h"

namespace hedgelight {

void InputGlyphImage::Describe(TypeInfo<InputGlyphImage>& type) {
  type.Field("Table", &InputGlyphImage::Table)
      .Field("Locked", &InputGlyphImage::Locked)
      .Required("image", &InputGlyphImage::image)
      .Field("GlyphId", &InputGlyphImage::GlyphId);
}

void InputGlyphImage::Refresh(InputDeviceType device) {
  if (!Table || Locked || !image) return;
  if (const Asset<Sprite>& sprite = Table->GetEntry(GlyphId).SpriteFor(device)) {
    image->sprite = sprite;
  }
}

void InputGlyphImage::OnEnable() {
  // Kept until `OnDisable`, so that the unsubscription reaches the same services object that was
  // subscribed to.
  services_ = OnlineServicesManager::Instance();
  services_->InputDevice->DeviceTypeChanged.Subscribe(
      this, [this](InputDeviceType device) { OnDeviceTypeChanged(device); });
  // The subscription only reports later changes, so the present device is read here.
  Refresh(services_->InputDevice->DeviceType);
}

void InputGlyphImage::Start() {
  Refresh(OnlineServicesManager::Instance()->InputDevice->DeviceType);
}

void InputGlyphImage::OnDisable() {
  services_->InputDevice->DeviceTypeChanged.Unsubscribe(this);
  services_.reset();
}

}  // namespace hedgelight
