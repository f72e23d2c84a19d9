/*
 * Tests the ring of skins on the title, from the rule that unlocks a skin to the figure that a
 * level then shows. Turning the ring brings a skin to the front and Choose puts it on, unless it
 * is locked. The choice is kept in the game manager's chosenSkin, where null means the plain skin,
 * Bramble. Six skins stand on the ring, so five steps back end where one step forward does.
 */
#include "engine/animation/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/presentation/sprite_sheet.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "ui/progression/progression_test.h"
#include "ui/skins/unlockable_selector.h"

namespace hedgelight {
namespace {

class SkinsTest : public ProgressionTest {
 protected:
  // Negative steps go back. The mouse needs the arrow buttons, while keys and pad turn the ring
  // directly. The wait afterwards gives the ring time to move before the next press.
  void Turn(int step, Device device) {
    if (device == Device::Mouse) {
      Use(step < 0 ? "Plate/Previous" : "Plate/Next");
    } else if (device == Device::Pad) {
      Tap(step < 0 ? KeyCode::PadLeft : KeyCode::PadRight);
    } else {
      Tap(step < 0 ? KeyCode::LeftArrow : KeyCode::RightArrow);
    }
    RunFor(0.3f);
  }

  static CharacterSkin& InRing(const std::string& skin) {
    return Find<CharacterSkin>("Skins/Ring/Carousel/" + skin);
  }
  static Color TintOf(const std::string& skin) { return InRing(skin).idle->renderer->color; }
  /// Where the figure of a skin on the ring is drawn: the middle of its frame, which is margin
  /// all round.
  static Rect FigureOf(const CharacterSkin& skin) {
    // The share of the frame that counts as figure. A frame 2 wide, centred at x = 5, gives a
    // figure 1.4 wide from 4.3 to 5.7.
    constexpr float kFigure = 0.7f;
    const SpriteRenderer& renderer = *skin.currentPose->renderer;
    // The lossy scale includes that of the parents, so the size is the one on screen wherever the
    // ring puts the skin.
    const Vector3 scale = renderer.transform().lossyScale();
    const Vector2 size = Vector2::Scale(renderer.sprite->size(), {scale.x, scale.y});
    // The pivot need not be the middle of the sprite, so the frame is laid around it first and its
    // centre taken from that.
    const Rect frame = renderer.sprite->AroundPivot(size);
    const Vector3 at = renderer.transform().position();
    const Vector2 middle = frame.center() + Vector2{at.x, at.y};
    return {middle.x - size.x * kFigure / 2, middle.y - size.y * kFigure / 2, size.x * kFigure,
            size.y * kFigure};
  }
  // The model and the skin on the ring are separate objects, so they are compared by the frames
  // their idle sheets share.
  static bool ModelWears(const std::string& skin) {
    return Find<CharacterSkin>("Skins/Worn/Hero").idle->sheet->frames ==
           InRing(skin).idle->sheet->frames;
  }
};

// With two levels required, the record looked at is the second one. The first case has three
// entries but one clear, so entries are counted by value and not by the length of the list. The
// last has a perfect second level but one clear, which is still too few.
TEST_F(SkinsTest, OnlyClearedLevelsCountAndSomeSkinsNeedAPerfectRun) {
  const struct {
    std::string cleared, percent;
    bool requiresCompletion, unlocked;
  } cases[] = {{"[1,0,0]", "0", false, false},
               {"[1,1]", "0", false, true},
               {"[1,1]", "99", true, false},
               {"[1,1]", "100", true, true},
               {"[0,1]", "100", true, false}};
  for (const auto& c : cases) {
    StartWithSave(R"({"levelsCleared":)" + c.cleared + R"(,"bestRecords":[{},{"percent":)" +
                  c.percent + "}]}");
    CharacterSkin& skin = *Build("- skins/blossom").GetComponent<CharacterSkin>();
    // Overrides the prefab's own conditions, so the cases do not depend on how that skin is set up
    // in the game.
    skin.requiredLevels = 2;
    skin.requiresCompletion = c.requiresCompletion;
    EXPECT_EQ(UnlockableSelector::IsUnlocked(skin), c.unlocked) << c.cleared << c.percent;
  }
}

TEST_F(SkinsTest, EachSkinOnTheRingStandsClearOfTheOthers) {
  StartAtTitle(R"("levelsCleared":[1])");
  Open("Skins");
  // Checks the ring as it opens and after each of two turns, with a second for it to come to rest.
  for (const int turn : {0, 1, 1}) {
    if (turn != 0) Turn(turn, Device::Keyboard);
    RunFor(1);
    const std::vector<Ref<CharacterSkin>> skins =
        Find("Skins/Ring/Carousel").GetComponentsInChildren<CharacterSkin>();
    // Without this an empty list would pass, as there would be no pairs to compare. Six skins make
    // 15 pairs.
    ASSERT_EQ(skins.size(), 6u);
    for (std::size_t i = 0; i < skins.size(); ++i) {
      for (std::size_t j = i + 1; j < skins.size(); ++j) {
        EXPECT_FALSE(FigureOf(*skins[i]).Overlaps(FigureOf(*skins[j])))
            << skins[i]->displayName << " and " << skins[j]->displayName;
      }
    }
  }
}

TEST_F(SkinsTest, ALockedSkinLooksLockedWhereItIsChosenAndShakesItsHeadWhenPressed) {
  StartAtTitle(R"("levelsCleared":[1])");
  Open("Skins");
  EXPECT_FALSE(IsShown("Choose/Locked")) << "Bramble is worn from the start";
  Turn(-1, Device::Keyboard);
  EXPECT_TRUE(IsShown("Choose/Locked"));
  EXPECT_TRUE(CanRead("Locked"));
  Use("Choose", Device::Keyboard);
  EXPECT_TRUE(Find<Animation>("Choose/Locked").isPlaying());
  // The press is answered by the animation alone, and no choice is recorded.
  EXPECT_FALSE(GameManager::Instance->chosenSkin);
  Turn(-1, Device::Keyboard);
  EXPECT_TRUE(CanRead("Levels needed to unlock: 8"));
  EXPECT_TRUE(IsShown("Choose/Locked"));
  // Together with the two turns above this makes five steps back on a ring of six, which is
  // Blossom, one step forward from the start. One cleared level is enough for it.
  for (int i = 0; i < 3; ++i) Turn(-1, Device::Keyboard);
  EXPECT_TRUE(CanRead("Blossom"));
  EXPECT_FALSE(IsShown("Choose/Locked"));
}

TEST_F(SkinsTest, EveryDeviceChoosesASkinThatTheLevelsThenShow) {
  for (const Device device : {Device::Mouse, Device::Keyboard, Device::Pad}) {
    StartAtTitle(R"("levelsCleared":[1])");
    Open("Skins", device);
    Turn(1, device);
    EXPECT_TRUE(CanRead("Blossom"));
    Use("Choose", device);
    EXPECT_TRUE(ModelWears("Blossom"));
    Leave(device);

    LoadScene("level_01");
    // The player is looked up after the level has started, so the skin read here is the one used
    // in play.
    RunUntil([] { return GameManager::IsGameplayActive(); }, 1);
    StepFrames(2);
    EXPECT_EQ(Find<CharacterMotor>("Level/Hero/Player").skin->displayName, "Blossom");
  }
}

TEST_F(SkinsTest, ALockedSkinIsRefusedAndThePlainOneClearsTheChoice) {
  StartAtTitle(R"("levelsCleared":[1])");
  Open("Skins");
  Turn(1, Device::Keyboard);
  Use("Choose");
  // Three tints can be told apart on the ring: full colour for the skin in front, half brightness
  // for Bramble, now turned away, and black for Moss.
  EXPECT_EQ(TintOf("Blossom"), Color::white);
  EXPECT_EQ(TintOf("Bramble"), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(TintOf("Moss"), Color::black);

  // Two steps back from Blossom pass Bramble and stop at the locked skin before it. Choosing that
  // one must leave Blossom chosen.
  for (int i = 0; i < 2; ++i) Turn(-1, Device::Keyboard);
  EXPECT_TRUE(CanRead("Score 100 % in level 12"));
  Use("Choose");
  EXPECT_EQ(GameManager::Instance->chosenSkin->displayName, "Blossom");

  Turn(1, Device::Keyboard);
  Use("Choose");
  // Choosing Bramble empties the choice instead of storing Bramble, so code that reads chosenSkin
  // has to cope with null.
  EXPECT_FALSE(GameManager::Instance->chosenSkin);
  EXPECT_TRUE(ModelWears("Bramble"));
}

}  // namespace
}  // namespace hedgelight
