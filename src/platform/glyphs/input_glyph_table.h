#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "platform/services/input_device_service.h"

namespace hedgelight {

class Sprite;

/// One action's button, as each device draws it. Any sprite may be missing.
struct Icons {
  Asset<Sprite> KeyboardSprite;
  Asset<Sprite> Device3Sprite;
  Asset<Sprite> Device4Sprite;
  Asset<Sprite> Device2Sprite;
  Asset<Sprite> Device5Sprite;

  /// Whatever is not a pad gets the keyboard's.
  const Asset<Sprite>& SpriteFor(InputDeviceType device) const;

  static void Describe(TypeInfo<Icons>& type);
};

/// The button icons, by glyph id.
class InputGlyphTable : public Component {
 public:
  Icons DefaultGlyph;  ///< For every id without an entry of its own.
  Icons Glyph2, Glyph3, Glyph4, Glyph5, Glyph7, Glyph8, Glyph6, Glyph9;
  Icons Glyph10, Glyph11, Glyph12, Glyph13, Glyph14, Glyph15, Glyph16;

  /// Ids 17 and 18 stand for whichever entries the platform chooses.
  const Icons& GetEntry(int glyphId) const;

  static void Describe(TypeInfo<InputGlyphTable>& type);
};

}  // namespace hedgelight
