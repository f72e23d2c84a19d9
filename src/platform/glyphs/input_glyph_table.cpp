/*
 * Finds the set of sprites for a glyph id, and within it the sprite for a device. `GetEntry` first
 * lets the platform replace ids 17 and 18, then searches the numbered rows and falls back on the
 * default entry. Both lookups return references into the table, so they last no longer than it
 * does.
 */
#include "platform/glyphs/input_glyph_table.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"
#include "platform/online_services_manager.h"

namespace hedgelight {
namespace {

// Ties an id and a field name to the member that holds the entry.
struct NumberedGlyph {
  int id;
  std::string_view name;
  Icons InputGlyphTable::*entry;
};

// Both `Describe` and `GetEntry` walk these rows, so a new glyph needs a member and one row here
// to be registered and found. Ids must be unique, as the first match wins.
constexpr NumberedGlyph kNumberedGlyphs[] = {
    {2, "Glyph2", &InputGlyphTable::Glyph2},    {3, "Glyph3", &InputGlyphTable::Glyph3},
    {4, "Glyph4", &InputGlyphTable::Glyph4},    {5, "Glyph5", &InputGlyphTable::Glyph5},
    {6, "Glyph6", &InputGlyphTable::Glyph6},    {7, "Glyph7", &InputGlyphTable::Glyph7},
    {8, "Glyph8", &InputGlyphTable::Glyph8},    {9, "Glyph9", &InputGlyphTable::Glyph9},
    {10, "Glyph10", &InputGlyphTable::Glyph10}, {11, "Glyph11", &InputGlyphTable::Glyph11},
    {12, "Glyph12", &InputGlyphTable::Glyph12}, {13, "Glyph13", &InputGlyphTable::Glyph13},
    {14, "Glyph14", &InputGlyphTable::Glyph14}, {15, "Glyph15", &InputGlyphTable::Glyph15},
    {16, "Glyph16", &InputGlyphTable::Glyph16},
};

/// Only one step is taken, so a platform that answers 17 or 18 gets the default entry.
int Redirect(int glyphId) {
  const auto services = OnlineServicesManager::Instance();
  // If the platform answers 5, the caller gets the entry of `Glyph5`.
  if (glyphId == 17) return services->InputDevice->RedirectGlyph17();
  if (glyphId == 18) return services->InputDevice->RedirectGlyph18();
  return glyphId;
}

}  // namespace

void Icons::Describe(TypeInfo<Icons>& type) {
  type.Field("KeyboardSprite", &Icons::KeyboardSprite)
      .Field("Device3Sprite", &Icons::Device3Sprite)
      .Field("Device4Sprite", &Icons::Device4Sprite)
      .Field("Device2Sprite", &Icons::Device2Sprite)
      .Field("Device5Sprite", &Icons::Device5Sprite);
}

const Asset<Sprite>& Icons::SpriteFor(InputDeviceType device) const {
  switch (device) {
    case InputDeviceType::Pad2:
      return Device2Sprite;
    case InputDeviceType::Pad3:
      return Device3Sprite;
    case InputDeviceType::Pad4:
      return Device4Sprite;
    case InputDeviceType::Pad5:
      return Device5Sprite;
    // The keyboard sprite also serves any device type without a case above.
    default:
      return KeyboardSprite;
  }
}

void InputGlyphTable::Describe(TypeInfo<InputGlyphTable>& type) {
  type.Field("DefaultGlyph", &InputGlyphTable::DefaultGlyph);
  for (const NumberedGlyph& glyph : kNumberedGlyphs) type.Field(glyph.name, glyph.entry);
}

const Icons& InputGlyphTable::GetEntry(int glyphId) const {
  const int id = Redirect(glyphId);
  for (const NumberedGlyph& glyph : kNumberedGlyphs) {
    // The row's member pointer is applied to this table, so id 4 yields its own `Glyph4`, while an
    // id without a row, such as 40, drops through to `DefaultGlyph`.
    if (glyph.id == id) return this->*glyph.entry;
  }
  return DefaultGlyph;
}

}  // namespace hedgelight
