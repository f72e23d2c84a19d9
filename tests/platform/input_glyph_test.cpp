/*
 * Checks how an on-screen input glyph picks its sprite from a table entry and the device in use.
 * The fixture writes tiny sprites and builds one object holding the image, the table and the
 * component that joins them. The tests then change the device through the services and look at the
 * image.
 */
#include "engine/graphics/sprite.h"
#include "engine/scene/resources.h"
#include "engine/widgets/image.h"
#include "platform/glyphs/input_glyph_image.h"
#include "platform/glyphs/input_glyph_table.h"
#include "support/services_test.h"

namespace hedgelight {
namespace {

class InputGlyphTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The sprites must exist before Build, because the scene text refers to them by name.
    for (const char* name : {"key", "pad2", "pad3", "three"}) {
      WriteAsset(Format("sprites/{}.svg", name), R"(<svg width="4" height="4"></svg>)");
    }
    glyph = Build(R"(
- name: Glyph
  components:
    Image: {}
    InputGlyphTable:
      Glyph3: {KeyboardSprite: three}
      Glyph6: {KeyboardSprite: key, Device2Sprite: pad2, Device3Sprite: pad3}
    InputGlyphImage: {Table: ., image: ., GlyphId: 6}
)")
                .GetComponent<InputGlyphImage>();
  }

  bool Shows(const char* name) const {
    return glyph->image->sprite == Resources::Load<Sprite>(name);
  }
  void Hold(InputDeviceType device) { services->InputDevice->SetDeviceType(device); }

  Ref<InputGlyphImage> glyph;
};

TEST_F(InputGlyphTest, IdsFindTheirOwnEntryARedirectOrTheDefault) {
  const InputGlyphTable& table = *glyph->Table;
  // Addresses are compared, so an equal copy of an entry would not pass. Id 18 has no entry of its
  // own here and leads to the one for 3.
  EXPECT_EQ(&table.GetEntry(16), &table.Glyph16);
  EXPECT_EQ(&table.GetEntry(18), &table.Glyph3);
  for (const int id : {-1, 0, 1, 17, 99}) EXPECT_EQ(&table.GetEntry(id), &table.DefaultGlyph) << id;
}

TEST_F(InputGlyphTest, FollowsTheDeviceUnlessLockedDisabledOrWithoutASprite) {
  EXPECT_TRUE(Shows("key"));
  Hold(InputDeviceType::Pad2);
  EXPECT_TRUE(Shows("pad2"));

  // Three changes in a row must leave pad2 showing: Pad5 has no sprite in this entry, the change
  // to the keyboard comes while locked, and Pad3 comes while disabled.
  Hold(InputDeviceType::Pad5);
  glyph->Locked = true;
  Hold(InputDeviceType::Keyboard);
  glyph->Locked = false;
  glyph->SetEnabled(false);
  Hold(InputDeviceType::Pad3);
  EXPECT_TRUE(Shows("pad2"));

  // Enabling catches up with the device chosen in the meantime, without a new change of device.
  glyph->SetEnabled(true);
  EXPECT_TRUE(Shows("pad3"));
}

}  // namespace
}  // namespace hedgelight
