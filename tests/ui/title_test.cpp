/*
 * Checks the title scene: where its entries lead, what the boards make of a save, how the hero and
 * the cursor follow the input, and how the credits end. A test usually hands OpenTitle a JSON
 * save, moves between screens with Open and Leave, and then looks at objects by path, at the
 * active scene or at the save. Tests that start a level call StubLevels first. Many repeat the
 * same walk for every device, since each must reach the same places.
 */
#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/format.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "support/input_helpers.h"
#include "support/menu_test.h"
#include "ui/boards/medal_board.h"
#include "ui/boards/results_board.h"
#include "ui/credits/credits_roll.h"
#include "ui/results/level_records.h"
#include "ui/title/title_menu.h"

namespace hedgelight {
namespace {

// Levels 1 and 3 are cleared and level 2 is not, which leaves a gap to test. Level 2 still has a
// record with 50 misses, so a total that wrongly took it in would stand out. The arrays hold three
// entries although there are twelve levels, and 59.999 seconds shows whether times are cut or
// rounded.
constexpr char kTwoCleared[] = R"({"levelsCleared": [1, 0, 1], "totalScore": 900,
  "highlights": [0, 0, 1], "bestRecords": [
    {"time": 59.999, "misses": 2, "secrets": 2, "percent": 100},
    {"misses": 50},
    {"time": 125.678, "points": 300, "targetsFound": 5, "secrets": 9, "misses": 3, "streak": 41,
     "percent": 79}]})";

/// A JSON array of `count` copies of `entry`.
std::string Repeated(int count, std::string_view entry) {
  // Commas go before each entry but the first: two copies of 1 give [1,1], and a count of 0 gives
  // [].
  std::string list;
  for (int i = 0; i < count; ++i) list += Format("{}{}", i > 0 ? "," : "", entry);
  return "[" + list + "]";
}

std::string FullSave(int language) {
  // Doubled braces come out of Format as single ones. The records are passed in as arguments, so
  // their own braces are written once.
  return Format(R"({{"language": {}, "levelsCleared": {}, "bestRecords": {}, "totalScore": 12345,
                     "heardTracks": {}, "shopItems": {}, "creditsSeen": true}})",
                language, Repeated(12, "1"),
                Repeated(12, R"({"time": 200, "points": 800, "secrets": 3, "percent": 100})"),
                Repeated(12, "1"), Repeated(20, R"("item_00")"));
}

class TitleTest : public MenuTest {
 protected:
  /// Puts empty scenes in place of the levels: only where the menus lead matters here.
  void StubLevels() {
    for (int number = 1; number <= 12; ++number) {
      // The number is padded to two digits, giving level_01 to level_12, the scene names that the
      // tests wait for.
      WriteAsset(Format("scenes/level_{:02}.yaml", number), "objects: []");
    }
  }

  // The entry is a path below Home/Menu, which also covers the buttons of the confirmation dialog.
  // The two frames let the change of screen take effect before anything is checked.
  void Open(std::string_view entry, Device device = Device::Mouse) {
    Choose(Find(Format("Home/Menu/{}", entry)), device);
    StepFrames(2);
  }

  void Leave(std::string_view screen, Device device = Device::Mouse) {
    // The mouse has to click the Back button of the screen itself; the other devices go through
    // GoBack.
    device == Device::Mouse ? ClickOn(Find(Format("{}/Screen/Back", screen))) : GoBack(device);
    StepFrames(2);
  }

  // Lets the game run on until the scene is active and gives up at the limit. Expecting false
  // therefore waits out the whole limit, and a true result means that the title's objects may be
  // gone.
  bool Reaches(std::string_view scene) {
    return RunUntil([scene] { return SceneManager::activeSceneName() == scene; }, 2);
  }

  static bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
  static bool IsOpen(std::string_view screen) { return Shown(Format("{}/Screen", screen)); }
  static std::string TextAt(std::string_view path) { return Find<Text>(path).text(); }
  static int UncoveredMedals() {
    // A medal is earned when its cover is switched off, so the search has to include inactive
    // objects; without the true argument these covers would be missed.
    return static_cast<int>(std::ranges::count_if(
        Find("Medals/Screen").GetComponentsInChildren<MedalCover>(true),
        [](const Ref<MedalCover>& cover) { return !cover->gameObject().activeSelf(); }));
  }
};

TEST_F(TitleTest, ContinuesWithTheFirstLevelNotCleared) {
  StubLevels();
  // A missing list and one of zeros both mean level 1. With [1, 0, 1] the gap at level 2 wins over
  // the level after the last cleared one. Eleven ones leave the twelfth entry out, and a missing
  // entry counts as not cleared.
  const struct {
    std::string cleared;
    const char* scene;
  } cases[] = {{"null", "level_01"},
               {"[0, 0]", "level_01"},
               {"[1, 0, 1]", "level_02"},
               {Repeated(11, "1"), "level_12"}};
  for (const auto& c : cases) {
    OpenTitle(Format(R"({{"levelsCleared": {}}})", c.cleared));
    Tap(KeyCode::Return);
    EXPECT_TRUE(Reaches(c.scene)) << c.cleared;
  }

  OpenTitle(FullSave(0));
  Tap(KeyCode::Return);
  EXPECT_TRUE(IsOpen("Levels")) << "with every level cleared, the player picks one";
}

TEST_F(TitleTest, ANewGameAsksOnlyWhenProgressWouldBeLost) {
  StubLevels();
  OpenTitle();
  Open("Play/New Game");
  EXPECT_TRUE(Reaches("level_01"));

  for (const Device device : kEveryDevice) {
    // Opened anew for each device, because starting over at the end of the previous round wiped
    // the cleared levels.
    OpenTitle(kTwoCleared);
    Open("Play/New Game", device);
    // Keep comes up selected, so confirming straight away leaves the save as it was.
    EXPECT_EQ(SelectedName(), "Keep");
    Open("Confirm/Panel/Body/Keep", device);
    EXPECT_FALSE(Shown("Home/Menu/Confirm"));
    EXPECT_TRUE(IsLevelCleared(0));

    Open("Play/New Game", device);
    Open("Confirm/Panel/Body/Start Over", device);
    EXPECT_TRUE(Reaches("level_01"));
    EXPECT_FALSE(IsLevelCleared(0));
  }
}

TEST_F(TitleTest, EveryDeviceGetsIntoEachScreenAndBackToItsButton) {
  OpenTitle();
  // One title serves every device, so a round starts from the menu as the last Leave left it.
  for (const Device device : kEveryDevice) {
    for (const auto& [row, screen] :
         {std::pair{"Play", "Levels"}, {"More", "Records"}, {"More", "Medals"}}) {
      Open(Format("{}/{}", row, screen), device);
      EXPECT_TRUE(IsOpen(screen) && !Shown("Home")) << screen;
      EXPECT_EQ(SelectedName(), "Back") << screen;
      Leave(screen, device);
      EXPECT_TRUE(Shown("Home") && !IsOpen(screen)) << screen;
      EXPECT_EQ(SelectedName(), screen);
    }
  }
}

TEST_F(TitleTest, EachEntryOpensAScreenOfTheSameNameInEitherLanguage) {
  for (const int language : {0, 1}) {
    OpenTitle(Format(R"({{"language": {}}})", language));
    for (const char* screen : {"Upgrades", "Wardrobe", "Skins", "Jukebox", "Settings"}) {
      // The label of the entry is compared with the heading of its screen, so the test needs no
      // translated names of its own.
      const std::string entry = TextAt(Format("Home/Menu/More/{}/Label", screen));
      Open(Format("More/{}", screen));
      EXPECT_EQ(TextAt(Format("{}/Screen/Heading", screen)), entry) << "language " << language;
      Leave(screen);
    }
  }
}

TEST_F(TitleTest, QuittingSaves) {
  OpenTitle();
  GameManager::EditSave([](const JsonNode& save) { save.Set(SaveKey::kTotalScore, 7); });
  Open("More/Quit", Device::Pad);
  // Quitting merely raises a request here, so the test can go on, start the game again and read
  // the score back.
  EXPECT_TRUE(engine->quitRequested());
  Restart();
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kTotalScore].AsInt(), 7);
}

TEST_F(TitleTest, TheHeroRunsToTheSelectedEntryAndOtherwiseAfterTheMouse) {
  OpenTitle();
  const TitleMenu& menu = Find<TitleMenu>("Home");
  const CharacterSkin& hero = *menu.shownPreview;
  // Selecting the entry sets the hero running at once, mirrored because the entry lies to the
  // left.
  SteerTo(Find("Home/Menu/More/Upgrades"));
  EXPECT_TRUE(CharacterSkin::IsShown(hero.run) && !CharacterSkin::IsShown(hero.idle));
  EXPECT_TRUE(hero.currentPose->renderer->flipX);

  // Two seconds are enough to arrive. The hero then stands idle below the entry, with the cursor
  // at the same x.
  RunFor(2);
  const float entryX = Find("Home/Menu/More/Upgrades").transform().position().x;
  EXPECT_NEAR(menu.walker->position().x, entryX, 1e-4f);
  EXPECT_NEAR(menu.cursor->position().x, entryX, 0.01f);
  EXPECT_EQ(menu.cursor->position().y, 0);
  EXPECT_TRUE(CharacterSkin::IsShown(hero.idle) && !CharacterSkin::IsShown(hero.run));

  // A selected entry takes precedence over the mouse, so the selection is cleared first. On a
  // screen 1280 wide, x = 960 lies halfway between the centre and the right edge, hence half of
  // cursorRange.
  EventSystem::SetSelectedGameObject(nullptr);
  InputFeed::MoveMouse({960, 10});
  RunFor(2);
  EXPECT_NEAR(menu.cursor->position().x, menu.cursorRange / 2, 0.01f);
}

TEST_F(TitleTest, OnAPhoneAFingerDragsTheCursorWhichThenDrifts) {
  options.platform = RuntimePlatform::Android;
  OpenTitle();
  ResizeScreen(1920, 1080);
  EventSystem::SetSelectedGameObject(nullptr);
  // Dragging 120 pixels to the right moves the cursor by 1 in the negative direction, so going
  // from 500 to 620 gives -1.
  InputFeed::BeginTouch(1, {500, 10});
  Step();
  InputFeed::MoveTouch(1, {620, 10});
  Step();
  const TitleMenu& menu = Find<TitleMenu>("Home");
  EXPECT_NEAR(menu.cursor->position().x, -1, 0.01f);

  // The last move and the lift come without a frame between them, and the move must still count:
  // 740 gives -2. After the lift the cursor drifts back by about 0.016 in one second.
  InputFeed::MoveTouch(1, {740, 10});
  InputFeed::EndTouch(1);
  RunFor(1);
  EXPECT_NEAR(menu.cursor->position().x, -2 + 0.016f, 0.005f);
}

TEST_F(TitleTest, AConsoleOffersNoQuitButton) {
  StartOnPlatform(PlatformKind::ConsoleA);
  LoadScene("title");
  StepFrames(2);
  EXPECT_FALSE(Shown("Home/Menu/More/Quit"));
  EXPECT_EQ(SelectedName(), "Continue");
}

TEST_F(TitleTest, TheHeroWearsTheChosenSkinOnReturningToTheMenu) {
  OpenTitle();
  const struct {
    const char* prefab;
    const char* shown;
  } cases[] = {{"skins/moss", "Moss"}, {"skins/ember", "Ember"}, {nullptr, "Bramble"}};
  // The skin changes while the medals cover the menu, so the hero has to be replaced on the way
  // back. A null skin falls back to Bramble.
  for (const auto& c : cases) {
    Open("More/Medals");
    GameManager::Instance->chosenSkin =
        c.prefab ? Resources::LoadPrefab(c.prefab)->GetComponent<CharacterSkin>() : nullptr;
    Leave("Medals");
    const auto skins = Find("Home/Walker").GetComponentsInChildren<CharacterSkin>();
    // Exactly one skin means that the previous hero is gone; it is asserted because the first
    // element is read next.
    ASSERT_EQ(skins.size(), 1u) << c.shown;
    EXPECT_EQ(skins[0]->displayName, c.shown);
  }
}

TEST_F(TitleTest, LevelSelectShowsAndPlaysClearedLevelsOnly) {
  StubLevels();
  for (const Device device : kEveryDevice) {
    OpenTitle(kTwoCleared);
    Open("Play/Levels", device);
    // The save came with three entries; opening the level select fills the list up to twelve.
    EXPECT_EQ(GameManager::ReadSave()[SaveKey::kLevelsCleared].Count(), 12);
    // The card starts on level 1. Its 59.999 seconds are cut to 0:59.99, where rounding would give
    // 1:00.00.
    EXPECT_TRUE(TextAt("Levels/Screen/Body/Card/Record/Values").starts_with("0:59.99\n"));
    EXPECT_EQ(TextAt("Levels/Screen/Body/List/2/Label"), "Not cleared yet");
    ClickOn(Find("Levels/Screen/Body/List/2"));
    EXPECT_FALSE(Reaches("level_02"));

    // Choosing level 3 fills the card from its record before the level starts: 125.678 seconds
    // become 2:05.67, followed by points, targets, secrets, misses and streak. These checks have
    // to come before Reaches, which leaves the title.
    Choose(Find("Levels/Screen/Body/List/3"), device);
    EXPECT_EQ(TextAt("Levels/Screen/Body/Card/Record/Values"), "2:05.67\n300\n5\n9\n3\n41\n379");
    EXPECT_EQ(Find<Image>("Levels/Screen/Body/Card/Record/Grade").sprite,
              Resources::Load<Sprite>("grades/silver"));
    EXPECT_FALSE(Shown("Levels/Screen/Body/List/1/Marker"));
    EXPECT_TRUE(Reaches("level_03"));
  }
}

TEST_F(TitleTest, TheRecordsListClearedLevelsWithTheirAcornsAndTotals) {
  OpenTitle(kTwoCleared);
  Open("More/Records");
  const auto rows = Find("Records/Screen").GetComponentsInChildren<ResultsBoardRow>();
  // Level 2 gets no row, so the second row is level 3. Its 9 secrets light every star, while the 2
  // of level 1 light two.
  ASSERT_EQ(rows.size(), 2u);
  const auto lit = [](const Ref<Graphic>& graphic) { return graphic->color == Color::white; };
  EXPECT_EQ(std::ranges::count_if(rows[0]->stars, lit), 2);
  EXPECT_TRUE(std::ranges::all_of(rows[1]->stars, lit));
  EXPECT_FALSE(lit(rows[0]->highlight));
  EXPECT_TRUE(lit(rows[1]->highlight));
  EXPECT_EQ(TextAt("Records/Screen/Body/Score"), "900");
  // 2 misses from level 1 and 3 from level 3; the 50 of the uncleared level stay out.
  EXPECT_EQ(TextAt("Records/Screen/Body/Misses"), "5");
}

TEST_F(TitleTest, TheRecordsOfferAsManyAcornsAsTheLevelsHide) {
  OpenTitle();
  const std::vector<int>& offered = Find<ResultsBoard>("Records/Screen/Body").secretsPerLevel;
  const JsonNode levels = Json::Parse(Resources::Load<TextAsset>("tables/levels")->text)["levels"];
  // An empty table would skip the loop and let the test pass without comparing anything. If the
  // board had fewer entries than the table, at() would throw.
  ASSERT_GT(levels.Count(), 0);
  for (int level = 0; level < levels.Count(); ++level) {
    EXPECT_EQ(offered.at(level), levels[level]["secretIds"].Count()) << "level " << level + 1;
  }
}

TEST_F(TitleTest, LevelNamesFollowAChangeOfLanguage) {
  OpenTitle(kTwoCleared);
  // The language changes while both boards are closed, and each must show the new name exactly
  // once when opened.
  for (const auto& [language, name] : {std::pair{0, "The Pike's Pond"}, {1, "Der Hechtteich"}}) {
    GameManager::SetLanguage(language);
    for (const auto& [row, screen] : {std::pair{"Play", "Levels"}, {"More", "Records"}}) {
      Open(Format("{}/{}", row, screen));
      EXPECT_EQ(std::ranges::count(ShownTexts(), name), 1) << screen;
      Leave(screen);
    }
  }
}

TEST_F(TitleTest, MedalsAreCountedAfreshEachTimeTheBoardOpens) {
  OpenTitle();
  // The first two cases fall just short: 99 percent, eleven tracks, nineteen items. A score of
  // 6000 gives two medals and 6001 a third, so that mark has to be exceeded, not just reached. The
  // last case has more records than there are levels and must still come out at 19.
  const struct {
    std::string save;
    int medals;
  } cases[] = {
      {R"({"bestRecords": [{"percent": 99}, {}], "totalScore": 1000, "creditsSeen": false})", 0},
      {Format(R"({{"heardTracks": {}, "shopItems": {}}})", Repeated(11, "1"), Repeated(19, "0")),
       0},
      {R"({"bestRecords": [{"percent": 100}]})", 1},
      {R"({"totalScore": 6000})", 2},
      {R"({"totalScore": 6001})", 3},
      {FullSave(0), 19},
      {Format(R"({{"bestRecords": {}}})", Repeated(25, R"({"percent": 100})")), 19}};
  for (const auto& c : cases) {
    // The save is swapped while the title stays open, so a count kept from an earlier visit would
    // show up as wrong.
    GameManager::Instance->saveText = c.save;
    Open("More/Medals");
    EXPECT_EQ(UncoveredMedals(), c.medals) << c.save;
    Leave("Medals");
  }
}

TEST_F(TitleTest, CreditsWatchedToTheEndAreSavedAndLeadBack) {
  OpenTitle();
  Open("More/Credits", Device::Keyboard);
  ASSERT_TRUE(Reaches("credits"));
  const CreditsRoll& roll = Find<CreditsRoll>("Credits");
  // Halfway through, the middle of the text should pass the middle of a screen 720 high, which is
  // y = 360.
  RunFor(roll.duration / 2, 0.05f);
  EXPECT_NEAR(roll.content->screenRect().center().y, 360, 10);

  const float before = roll.progress;
  // Holding Space stops the roll and releasing it lets it go on, so the second half still needs
  // the same time as the first.
  Press(KeyCode::Space);
  RunFor(1);
  EXPECT_EQ(roll.progress, before);
  Release(KeyCode::Space);

  RunFor(roll.duration / 2, 0.05f);
  EXPECT_TRUE(Reaches("title"));
  Restart();
  EXPECT_TRUE(GameManager::ReadSave()[SaveKey::kCreditsSeen].AsBool());
}

TEST_F(TitleTest, SkippedCreditsDoNotCountAsSeen) {
  for (const Device device : kEveryDevice) {
    Restart();
    LoadScene("credits");
    RunFor(0.5f);
    device == Device::Mouse ? ClickOn(Find("Credits/Skip")) : GoBack(device);
    EXPECT_TRUE(Reaches("title"));
    // Both endings lead to the title; the flag in the save is what tells a skipped roll from one
    // watched to its end.
    EXPECT_FALSE(GameManager::ReadSave()[SaveKey::kCreditsSeen].AsBool());
  }
}

TEST_F(TitleTest, NoTextIsCutOffInEitherLanguageOrAnyWindow) {
  for (const int language : {0, 1}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}}) {
      // A nearly empty save and a full one fill the screens with different texts, so both are
      // tried in each window.
      for (const bool full : {false, true}) {
        OpenTitle(full ? FullSave(language) : Format(R"({{"language": {}}})", language));
        ResizeScreen(width, height);
        const auto check = [&](std::string_view screen) {
          // Compared with an empty list rather than by size, so that a failure prints the texts
          // that were cut off.
          EXPECT_EQ(CutOffTexts(), std::vector<std::string>{})
              << screen << " in language " << language;
        };
        check("title");
        for (const auto& [row, screen] :
             {std::pair{"Play", "Levels"}, {"More", "Records"}, {"More", "Medals"}}) {
          Open(Format("{}/{}", row, screen));
          check(screen);
          Leave(screen);
        }
        // The confirmation appears only if there is progress to lose, which the nearly empty save
        // lacks. The credits come last because loading them leaves the title.
        if (!full) continue;
        Open("Play/New Game");
        check("confirmation");
        LoadScene("credits");
        RunFor(16, 0.5f);
        check("credits");
      }
    }
  }
}

}  // namespace
}  // namespace hedgelight
