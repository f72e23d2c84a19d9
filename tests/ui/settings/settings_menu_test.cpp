/*
 * Drives the settings screen through its rows and buttons, once from the title and once over a
 * paused level, and reads the outcome from the row texts, Screen, AudioMixer and the game's state.
 * Display rows hold pending values that reach Screen through Apply and are dropped on leaving,
 * while volumes and language act at once and are stored when the screen is left. SettingsTest
 * opens the title with a JSON save; PausedSettingsTest starts a small level and gets to the same
 * screen by pad, where rows and developer buttons that need a level come into play.
 */
#include "ui/settings/settings_menu.h"

#include "engine/audio/audio_mixer.h"
#include "engine/host/format.h"
#include "engine/host/screen.h"
#include "engine/widgets/text.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/npc/npc.h"
#include "support/input_helpers.h"
#include "support/level_test.h"
#include "support/menu_test.h"

namespace hedgelight {
namespace {

/// Walks from the first row with Down until it stops, then all the way back with Up, and expects to
/// pass through `rows` both ways.
void ExpectUpToWalkBackTheWayDownCame(const std::vector<std::string>& rows) {
  // The selection must already be on the first row. A name is added when it differs from the last
  // one, so a press that moves nothing adds nothing. Nine rows need eight moves but get nine
  // presses; the spare one shows that the selection stops at the end instead of wrapping round.
  std::vector<std::string> down{SelectedName()};
  for (std::size_t step = 0; step < rows.size(); ++step) {
    Tap(KeyCode::DownArrow);
    if (SelectedName() != down.back()) down.push_back(SelectedName());
  }
  EXPECT_EQ(down, rows);
  std::vector<std::string> up{SelectedName()};
  for (std::size_t step = 0; step < rows.size(); ++step) {
    Tap(KeyCode::UpArrow);
    if (SelectedName() != up.back()) up.push_back(SelectedName());
  }
  EXPECT_EQ(up, std::vector(rows.rbegin(), rows.rend()));
}

class SettingsTest : public MenuTest {
 protected:
  // The row may be a bare name such as "Frame Rate" or a path such as "Sound/Effects"; the text
  // comes from its Value child.
  static std::string ValueOf(std::string_view row) {
    return Find<Text>(Format("{}/Value", row)).text();
  }
};

TEST_F(SettingsTest, TheDisplayChangesOnlyOnApplyAndLasts) {
  for (const Device device : kEveryDevice) {
    SCOPED_TRACE(static_cast<int>(device));
    OpenTitle("{}");
    // Set before the settings open, so that the rows start from a known state: 1280 x 720 in a
    // window, sync on, a cap of 60.
    Screen::SetResolution(1280, 720, false);
    Screen::SetVSyncCount(1);
    Screen::SetTargetFrameRate(60);
    Use("More/Settings", device);

    // While sync is on, the row shows a fixed text and a press must leave the hidden cap alone.
    // Turning sync off brings that cap back into view, still 60.
    Use("Display/Frame Rate", device);
    EXPECT_EQ(ValueOf("Frame Rate"), "Follows the display");
    Use("Display/Sync", device);
    EXPECT_EQ(ValueOf("Frame Rate"), "60") << "the cap moved while sync was on";
    // These three presses move the cap from 60 to 120, the size from 1280 to 1600 wide and the
    // mode to full screen, yet Screen keeps its old state until Apply.
    Use("Display/Frame Rate", device);
    Use("Display/Resolution", device);
    Use("Display/Mode", device);
    EXPECT_EQ(ValueOf("Mode"), "Full screen");
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Screen::fullScreen());

    Use("Display/Apply", device);
    EXPECT_EQ(Screen::width(), 1600);
    ReopenTitle();
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::vSyncCount(), 0);

    Use("More/Settings", device);
    // No row is touched before this Apply, so it writes back what the menu read on opening. A menu
    // that started from a default cap would overwrite the stored 120.
    Use("Display/Apply", device);
    EXPECT_EQ(Screen::targetFrameRate(), 120) << "applying again lost the stored cap";
  }
}

TEST_F(SettingsTest, LeavingForgetsWhatWasNotApplied) {
  OpenTitle("{}");
  Use("More/Settings");
  // The row cycles through four sizes, so the third press wraps from the largest to the smallest.
  // That leaves 960 x 540 pending, which makes the return to 1280 x 720 a real change.
  for (const char* next : {"1600 x 900", "1920 x 1080", "960 x 540"}) {
    Use("Display/Resolution");
    EXPECT_EQ(ValueOf("Resolution"), next);
  }
  GoBack();
  Use("More/Settings");
  EXPECT_EQ(ValueOf("Resolution"), "1280 x 720");

  GoBack();
  // 1111 x 777 is none of the four sizes in the row, which then shows the largest one.
  ResizeScreen(1111, 777);
  Use("More/Settings");
  EXPECT_EQ(ValueOf("Resolution"), "1920 x 1080");
}

TEST_F(SettingsTest, VolumesAndLanguageChangeAtOnceAndAreSavedOnLeaving) {
  OpenTitle(R"({"musicVolume": 0.5, "effectsVolume": 0.25})");
  Use("More/Settings");
  EXPECT_EQ(ValueOf("Sound/Effects"), "25 %");
  ExpectNothingCutOff();

  SteerTo(Find("Sound/Music"));
  // One press takes off five points, from 50 % to 45 %, and the mixer follows without Apply.
  Tap(KeyCode::LeftArrow);
  EXPECT_EQ(ValueOf("Sound/Music"), "45 %");
  EXPECT_NEAR(AudioMixer::Gain(MixerGroup::Music), 0.45f, 0.001f);

  Use("Game/Language");
  // Looked up while the settings are still open, so the texts already on screen must be translated
  // in place.
  for (const char* text : {"Deutsch", "Fenster", "Wie der Bildschirm", "Übernehmen"}) {
    EXPECT_TRUE(CanRead(text)) << text;
  }
  ExpectNothingCutOff();
  GoBack();
  EXPECT_TRUE(CanRead("Galerie"));

  Restart();  // No scene has been loaded, let alone the settings opened.
  // Music and language were changed above, but effects still has the value of the starting save:
  // saving on leaving must keep untouched settings too.
  EXPECT_NEAR(AudioMixer::Gain(MixerGroup::Music), 0.45f, 0.001f);
  EXPECT_NEAR(AudioMixer::Gain(MixerGroup::Effects), 0.25f, 0.001f);
  EXPECT_EQ(GameManager::Instance->currentLanguage->name, "text/german");
}

TEST_F(SettingsTest, LeftAndRightChangeTheSelectedRowAndUpAndDownMoveBetweenRows) {
  for (const Device device : {Device::Keyboard, Device::Pad}) {
    SCOPED_TRACE(static_cast<int>(device));
    OpenTitle("{}");
    Screen::SetResolution(1280, 720, false);
    Screen::SetVSyncCount(0);
    Screen::SetTargetFrameRate(60);
    Use("More/Settings", device);

    // The presses run in order in one open menu, so each expected value builds on the one before.
    // The resolution goes from 1280 left to 960, left again round to 1920, then right back to 960.
    // The frame rate goes from 60 to 30, round to 144 and back to 30, which is what reappears once
    // sync is off again.
    const struct {
      const char* row;
      bool right;
      const char* value;
    } presses[] = {{"Game/Language", true, "Deutsch"},
                   {"Game/Language", false, "English"},
                   {"Display/Resolution", false, "960 x 540"},
                   {"Display/Resolution", false, "1920 x 1080"},
                   {"Display/Resolution", true, "960 x 540"},
                   {"Display/Mode", true, "Full screen"},
                   {"Display/Mode", false, "Window"},
                   {"Display/Mode", false, "Maximised"},
                   {"Display/Frame Rate", false, "30"},
                   {"Display/Frame Rate", false, "144"},
                   {"Display/Frame Rate", true, "30"},
                   {"Display/Sync", true, "Follows the display"},
                   {"Display/Frame Rate", false, "Follows the display"},
                   {"Display/Sync", false, "30"}};
    for (const auto& press : presses) {
      GameObject& row = Find(Format("Screen/Body/{}", press.row));
      SteerTo(row, device);
      if (device == Device::Pad) {
        Tap(press.right ? KeyCode::PadRight : KeyCode::PadLeft);
      } else {
        Tap(press.right ? KeyCode::RightArrow : KeyCode::LeftArrow);
      }
      // A press on Sync is judged by the Frame Rate row, whose text it switches.
      const bool sync = std::string_view(press.row) == "Display/Sync";
      EXPECT_EQ(ValueOf(sync ? "Display/Frame Rate" : press.row), press.value)
          << press.row << (press.right ? " right" : " left");
      EXPECT_EQ(SelectedName(), row.name) << "the selection left the row";
    }

    // Each move crosses the border between two sections, where the next row belongs to another
    // group.
    const struct {
      const char* from;
      KeyCode key, padButton;
      const char* to;
    } moves[] = {{"Game/Language", KeyCode::DownArrow, KeyCode::PadDown, "Resolution"},
                 {"Display/Resolution", KeyCode::UpArrow, KeyCode::PadUp, "Language"},
                 {"Sound/Effects", KeyCode::DownArrow, KeyCode::PadDown, "Language"}};
    for (const auto& move : moves) {
      SteerTo(Find(Format("Screen/Body/{}", move.from)), device);
      Tap(device == Device::Pad ? move.padButton : move.key);
      EXPECT_EQ(SelectedName(), move.to) << "from " << move.from;
    }
    // The resolution row was left at 960 x 540, so an unchanged width shows that the choice is
    // still pending.
    EXPECT_EQ(Screen::width(), 1280) << "a change took effect before it was applied";
  }
}

TEST_F(SettingsTest, UpWalksBackTheWayDownCame) {
  OpenTitle("{}");
  Use("More/Settings");
  ExpectUpToWalkBackTheWayDownCame({"Music", "Effects", "Language", "Resolution", "Mode", "Sync",
                                    "Frame Rate", "Apply", "Back"});
}

TEST_F(SettingsTest, LevelOptionsDoNothingOnTheTitle) {
  OpenTitle("{}");
  Use("More/Settings");
  SettingsMenu& menu = *FindObjectOfType<SettingsMenu>();
  // Called directly on the menu, with no level running: the calls must cope without a player or
  // NPCs, and the HUD option must stay on.
  menu.ToggleHudOption();
  menu.DebugAddLife();
  menu.DebugShowNpcMarkers();
  menu.DebugFreezeNpcs();
  menu.DebugFastCharge();
  EXPECT_TRUE(menu.hudOption);
}

TEST_F(SettingsTest, AConsoleHasNoDisplayToSet) {
  options.platform = static_cast<RuntimePlatform>(32);
  OpenTitle("{}");
  Use("More/Settings");
  EXPECT_FALSE(IsShown("Body/Display"));
}

class PausedSettingsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("############\n#P.###..1.2#\n############",
               R"({"1": {name: Ada, prefab: characters/goose}, "12": {parent: Ada/Route}})");
  }

  // Start pauses the level and brings up the menu whose Settings entry is then chosen, so the
  // tests begin two screens deep.
  static void OpenByPad() {
    Tap(KeyCode::PadStart);
    Choose(Find("Menu/Panel/Body/Settings"), Device::Pad);
  }
};

TEST_F(PausedSettingsTest, TheGameStaysPausedUnderThemAndThePointersCanBeHidden) {
  OpenByPad();
  Choose(Find("Game/Pointers"), Device::Pad);
  EXPECT_FALSE(Find("Player/Indicators").activeSelf());

  RunFor(0.2f);
  // Start must not resume the game from within the settings. One step back leads to the pause
  // menu, still paused and with Settings selected; there Start does resume.
  Tap(KeyCode::PadStart);
  GoBack(Device::Pad);
  EXPECT_TRUE(GameManager::Instance->paused);
  EXPECT_EQ(SelectedName(), "Settings");
  Tap(KeyCode::PadStart);
  EXPECT_TRUE(GameManager::IsGameplayActive());
}

TEST_F(PausedSettingsTest, UpWalksBackTheWayDownCameAlsoOverThePointers) {
  OpenByPad();
  // Within a level the list has one more row than on the title: Pointers, between Language and
  // Resolution.
  ExpectUpToWalkBackTheWayDownCame({"Music", "Effects", "Language", "Pointers", "Resolution",
                                    "Mode", "Sync", "Frame Rate", "Apply", "Back"});
}

TEST_F(PausedSettingsTest, TheDevelopersButtonsTakeAQuickKnockAndActOnTheLevel) {
  OpenByPad();
  // Back followed by North opens the developer panel if the two come quickly. A gap of 1.2 seconds
  // is too long; without a gap it works.
  Tap(KeyCode::PadBack);
  RunFor(1.2f);
  Tap(KeyCode::PadNorth);
  EXPECT_FALSE(Find("Developer").activeSelf());
  Tap(KeyCode::PadBack);
  Tap(KeyCode::PadNorth);

  const int lives = run().lives;
  Choose(Find("Buttons/Life"), Device::Pad);
  EXPECT_EQ(run().lives, lives + 1);
  Choose(Find("Buttons/Charge"), Device::Pad);
  // The button shortens the charge time of the last level of the player's last item.
  EXPECT_EQ(player().items.back()->levels.back().chargeSeconds, 0.1f);

  Choose(Find("Buttons/Freeze"), Device::Pad);
  // Three steps back lead out of the menus into the running level. This is asserted because a
  // paused goose would stand still anyway and the comparison below would prove nothing.
  for (int screen = 0; screen < 3; ++screen) GoBack(Device::Pad);
  ASSERT_TRUE(GameManager::IsGameplayActive());
  // Gives the goose time to come to rest before its place is noted.
  RunFor(0.5f);
  const Transform& goose = Npc::Registry.front()->transform();
  const Vector3 place = goose.position();
  RunFor(2);
  EXPECT_EQ(goose.position(), place);
}

}  // namespace
}  // namespace hedgelight
