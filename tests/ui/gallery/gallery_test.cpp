/*
 * Opens the gallery from the title screen with a chosen save and checks what is unlocked, how
 * films start and end, and which language the titles are in. OpenGallery sets the save first and
 * then walks the menu, so the unlocks follow from that save. Tests that loop over kEveryDevice
 * repeat the whole visit for each device, starting from the title again.
 */
#include "engine/scene/resources.h"
#include "engine/video/video_player.h"
#include "support/input_helpers.h"
#include "support/menu_test.h"
#include "ui/gallery/gallery_item.h"
#include "ui/gallery/gallery_menu.h"
#include "ui/gallery/video_popup.h"

namespace hedgelight {
namespace {

constexpr char kEverything[] = R"({"levelsCleared": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
  "bestRecords": [{"secrets": 2}, {"secrets": 1}, {"secrets": 1}, {"secrets": 1}]})";

class GalleryTest : public MenuTest {
 protected:
  void OpenGallery(std::string_view save, Device device = Device::Keyboard) {
    OpenTitle(save);
    Use("More/Gallery", device);
  }

  static GalleryMenu& gallery() { return Find<GalleryMenu>("Pictures/Body"); }

  /// A digit for each entry: 1 when it is unlocked.
  static std::string Unlocked() {
    std::string digits;
    for (const Ref<GalleryItem>& entry : gallery().entries) digits += entry->IsLocked() ? '0' : '1';
    return digits;
  }
};

TEST_F(GalleryTest, ClearsAndSecretsUnlockThePictures) {
  // A clear need not be in the first level to open picture 1: the third save clears just the
  // third. The fifth save has secrets but no clear, so pictures 2, 3 and 5 open while the first
  // stays locked.
  const struct {
    const char* save;
    const char* unlocked;
  } cases[] = {
      {"{}", "000000"},
      {R"({"levelsCleared": [0, 0, 0]})", "000000"},
      {R"({"levelsCleared": [0, 0, 1]})", "100000"},
      {R"({"levelsCleared": [1], "bestRecords": [{"secrets": 1}]})", "110000"},
      {R"({"bestRecords": [{"secrets": 2}, {}, {"secrets": 1}, {}, {"secrets": 3}]})", "011010"},
      {kEverything, "111111"}};
  for (const auto& c : cases) {
    OpenGallery(c.save);
    EXPECT_EQ(Unlocked(), c.unlocked) << c.save;
  }
}

TEST_F(GalleryTest, ALockedPictureRefusesAndKeepsItsTitle) {
  OpenTitle("{}");
  // Set before the gallery is entered. The list is shorter than the six entries, and those past
  // its end stay locked.
  gallery().presetUnlocked = {false, true};
  int refusals = 0;
  gallery().lockedClicked.AddListener(this, [&] { ++refusals; });
  Use("More/Gallery");
  Use("Picture 1");

  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(Unlocked(), "010000");
  EXPECT_FALSE(CanRead("Lighting Up"));
  EXPECT_TRUE(CanRead("On Tiptoe"));
  EXPECT_FALSE(IsShown("Extras/Cinema"));
  ExpectNothingCutOff();
}

TEST_F(GalleryTest, AFilmPlaysUntilItEndsOrIsLeft) {
  for (const Device device : kEveryDevice) {
    SCOPED_TRACE(static_cast<int>(device));
    OpenGallery(kEverything, device);
    int returns = 0;
    gallery().closed.AddListener(this, [&] { ++returns; });

    Use("Picture 4", device);
    EXPECT_TRUE(Find<VideoPlayer>("Film 4").isPlaying());
    EXPECT_FALSE(IsShown("Picture 4"));
    Leave("Projection/Close", device);
    EXPECT_FALSE(Find<VideoPlayer>("Film 4").isPlaying());

    Use("Picture 4", device);
    // This time nobody closes the film: it has seven seconds to end by itself, stepped at 0.1 s.
    // Both endings raise closed, hence two returns.
    EXPECT_TRUE(RunUntil([] { return IsShown("Picture 4"); }, 7, 0.1f));
    Step();
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(SelectedName(), "Picture 4");

    Leave("Pictures/Back", device);
    EXPECT_TRUE(IsShown("Home"));
  }
}

TEST_F(GalleryTest, TheInteractKeyOpensThePictureButNoOtherIndexDoes) {
  OpenGallery(kEverything);
  // The six entries are counted from 0, so 6 is the first index past the end.
  Find<VideoPopup>("Viewer").Open(6);
  EXPECT_FALSE(IsShown("Projection"));
  Tap(KeyCode::E);
  EXPECT_TRUE(IsShown("Film 1"));
}

TEST_F(GalleryTest, TheCinemaNumbersItsFilmsByNameAndPlaysTheChosenOne) {
  for (const Device device : kEveryDevice) {
    SCOPED_TRACE(static_cast<int>(device));
    OpenGallery(kEverything, device);
    // Moving Reel 5 to the front tells names from order: it must still read 05, and the cinema
    // must still begin with clip_1.
    Find("Reel 5").transform().SetSiblingIndex(0);
    Use("Extras/Cinema", device);
    const VideoPlayer& projector = Find<VideoPlayer>("Stage/Picture");
    EXPECT_TRUE(projector.isPlaying());
    EXPECT_EQ(projector.clip, Resources::Load<VideoClip>("clip_1"));
    const std::vector<std::string> texts = ShownTexts();
    EXPECT_EQ(texts[1] + " " + texts[2], "05 Nobody Here");

    Use("Reel 3", device);
    EXPECT_EQ(projector.clip, Resources::Load<VideoClip>("clip_3"));
    Leave("Gallery/Cinema/Back", device);
    EXPECT_TRUE(IsShown("Pictures"));
    EXPECT_FALSE(projector.isPlaying());
  }
}

TEST_F(GalleryTest, TitlesFollowALaterChangeOfLanguage) {
  OpenGallery(kEverything);
  Use("Extras/Cinema");
  GoBack();
  GoBack();
  GameManager::SetLanguage(1);
  // Both menus were already filled in the first language, so their titles have to be renewed when
  // they open again.
  for (const char* control : {"More/Gallery", "Extras/Cinema"}) {
    Use(control);
    EXPECT_TRUE(CanRead("Laternenumzug")) << control;
    ExpectNothingCutOff();
  }
}

}  // namespace
}  // namespace hedgelight
