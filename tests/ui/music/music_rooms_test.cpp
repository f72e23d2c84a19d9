/*
 * Drives the title's two music rooms, and the gramophone that opens a player inside a level, by
 * simulated input. A test writes a save as JSON, opens the title or a level with it, enters a room
 * and compares what sounds, what can be read and what was saved. The title's music and the panel
 * have separate audio sources, so Playing() answers for the first and PanelSource() for the
 * second. The jukebox unlocks by a level's cleared flag, whereas for the panel a cleared level at
 * 99 percent is not enough.
 */
#include "core/achievements/achievement_manager.h"
#include "core/audio/music_player.h"
#include "engine/host/format.h"
#include "engine/input/input_feed.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "support/input_helpers.h"
#include "support/level_test.h"
#include "support/menu_test.h"
#include "ui/music/jukebox_menu.h"
#include "ui/music/music_player_panel.h"

namespace hedgelight {
namespace {

// Every level is cleared but the third stands at 99 percent, which opens the whole jukebox and
// still leaves the panel's third tune locked. The 120 shows that a value above 100 counts as
// complete too.
constexpr char kFourLevels[] = R"({"bestRecords": [
  {"cleared": 1, "percent": 100}, {"cleared": 1, "percent": 120},
  {"cleared": 1, "percent": 99}, {"cleared": 1, "percent": 100}]})";

// Inactive objects are included so that the panel is found even while its room is closed.
MusicPlayerPanel& Panel() { return *FindObjectOfType<MusicPlayerPanel>(/*includeInactive=*/true); }
AudioSource& PanelSource() { return *Panel().GetComponent<AudioSource>(); }
std::string Heard() { return GameManager::ReadSave()[SaveKey::kHeardTracks].ToString(); }

class MusicRoomsTest : public MenuTest {
 protected:
  static MusicPlayer& music() { return *FindObjectOfType<MusicPlayer>(); }

  /// The clip that the title's music is playing; empty for silence.
  static std::string Playing() {
    const AudioSource& source = *music().audioSource;
    return source.isPlaying() ? std::string(source.clip->name()) : "";
  }

  // The sign picks the button and the size gives the number of presses: Turn(-1) presses Previous
  // once and Turn(0) does nothing. Time passes after each press, before the button is looked up
  // again.
  void Turn(int steps, Device device = Device::Keyboard) {
    for (int i = 0; i < std::abs(steps); ++i) {
      Use(steps > 0 ? "Music Room/Screen/Body/Next" : "Music Room/Screen/Body/Previous", device);
      RunFor(0.1f);
    }
  }
};

// Each digit stands for one track, 1 if its name is shown. Clearing the first level opens tracks
// 1, 2 and 4, clearing the fourth opens 10 to 12, and a spent point opens track 3. A record with
// cleared 0, or an empty one, opens nothing.
TEST_F(MusicRoomsTest, JukeboxTracksUnlockWithTheirLevelOrAPurchase) {
  const struct {
    const char* save;
    const char* unlocked;
  } cases[] = {{"{}", "000000000000"},
               {R"({"spentPoints": 1})", "001000000000"},
               {R"({"bestRecords": [{"cleared": 1}]})", "110100000000"},
               {R"({"bestRecords": [{"cleared": 0}, {}, {}, {"cleared": 1}]})", "000000000111"},
               {kFourLevels, "111111111111"}};
  for (const auto& c : cases) {
    OpenTitle(c.save);
    Use("More/Jukebox");
    std::string named;
    for (int number = 1; number <= 12; ++number) {
      named += Find<Text>(Format("Track {:02}/Name", number)).text() == "? ? ?" ? '0' : '1';
    }
    EXPECT_EQ(named, c.unlocked) << c.save;
  }
}

TEST_F(MusicRoomsTest, EachJukeboxCategoryWearsItsColourOnAPaleRim) {
  constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255};
  const std::map<std::string, Color, std::less<>> colours{
      {"music.category.garden", kYellow},    {"music.category.company", kYellow},
      {"music.category.daring", kYellow},    {"music.category.mischief", Color::green},
      {"music.category.water", Color::blue}, {"music.category.moonlight", Color::magenta}};
  OpenTitle();
  Use("More/Jukebox");
  for (int number = 1; number <= 12; ++number) {
    const std::string& category = At(music().tracks, number - 1).categoryKey;
    for (const char* part : {"Stripe", "Sticker"}) {
      // The map's at() throws for a key it lacks, so a track with a new category fails here until
      // its colour is listed above.
      EXPECT_EQ(Find<Image>(Format("Track {:02}/{}", number, part)).color, colours.at(category))
          << number << " " << part;
    }
    const Color rim = Find<Image>(Format("Track {:02}/Rim", number)).color;
    // The darkest of the three channels must be above 0.9, which rules out a strongly tinted rim
    // as well as a dark one.
    EXPECT_GT(std::min({rim.r, rim.g, rim.b}), 0.9f) << number;
  }
  EXPECT_EQ(JukeboxMenu::TintFor("music.category.unknown"), Color::red);
}

TEST_F(MusicRoomsTest, AJukeboxTrackPlaysOnAfterLeavingUnlessStopped) {
  for (const Device device : kEveryDevice) {
    SCOPED_TRACE(static_cast<int>(device));
    OpenTitle(R"({"bestRecords": [{}, {}, {}, {"cleared": 1}]})");
    const std::string theme = Playing();
    Use("More/Jukebox", device);
    Use("Track 02", device);
    ClickOn(Find("Deck/Play"));
    // Track 2 belongs to the first level, which this save has not cleared, so pressing Play must
    // leave the theme running.
    EXPECT_EQ(Playing(), theme) << "a locked track played";

    Use("Track 11", device);
    Use("Deck/Play", device);
    Leave("Jukebox/Screen/Back", device);
    // Track names count from 1 and the array from 0, so index 10 is Track 11.
    EXPECT_EQ(Playing(), music().tracks[10].clip->name());

    Use("More/Jukebox", device);
    Use("Track 12", device);
    Use("Deck/Play", device);
    Use("Deck/Stop", device);
    // Stop leaves silence for as long as the room is open; the theme returns on the way out.
    EXPECT_EQ(Playing(), "");
    Leave("Jukebox/Screen/Back", device);
    EXPECT_EQ(Playing(), theme);
  }
}

TEST_F(MusicRoomsTest, ATrackLeftPlayingCanBeStoppedOnComingBack) {
  const struct {
    const char* chosenOnReturn;  ///< Empty to go straight to Stop.
  } cases[] = {{""}, {"Track 12"}};
  for (const auto& c : cases) {
    for (const Device device : kEveryDevice) {
      SCOPED_TRACE(Format("{} by device {}", c.chosenOnReturn, static_cast<int>(device)));
      OpenTitle(R"({"bestRecords": [{}, {}, {}, {"cleared": 1}]})");
      Use("More/Jukebox", device);
      Use("Track 11", device);
      Use("Deck/Play", device);
      Leave("Jukebox/Screen/Back", device);

      Use("More/Jukebox", device);
      // An empty name skips this step. In the other case a different track is selected before
      // Stop, which must still silence the one that was left playing.
      if (*c.chosenOnReturn) Use(c.chosenOnReturn, device);
      Use("Deck/Stop", device);
      EXPECT_EQ(Playing(), "");
    }
  }
}

TEST_F(MusicRoomsTest, TheJukeboxListFollowsTheSelectionUntilTheWheelTurns) {
  OpenTitle(kFourLevels);
  Use("More/Jukebox");
  const auto inView = [] {
    return Find<RectTransform>("Tracks/Viewport")
        .screenRect()
        .Contains(ScreenPointOf(Find("Track 12")));
  };
  SteerTo(Find("Track 12"));
  EXPECT_TRUE(inView());

  // The point is worked out after the list has scrolled to Track 12, so the pointer lies over the
  // list. A frame passes before the wheel turns, so that the new position is known by then.
  InputFeed::MoveMouse(ScreenPointOf(Find("Track 12")));
  Step();
  InputFeed::TurnWheel({0, 5});
  RunFor(0.3f);
  // Had the list gone on following the selection, it would have scrolled back to Track 12 within
  // this time.
  EXPECT_FALSE(inView());
}

TEST_F(MusicRoomsTest, ThePanelPlaysCompletedLevelsAndSavesWhatWasHeard) {
  for (const Device device : kEveryDevice) {
    SCOPED_TRACE(static_cast<int>(device));
    OpenTitle(kFourLevels);
    Use("More/Music", device);
    EXPECT_EQ(Playing(), "");
    Turn(3, device);
    EXPECT_TRUE(CanRead("Straw and String"));
    Use("Controls/Play", device);
    RunFor(2.2f);
    EXPECT_TRUE(Panel().timeText->text().starts_with("0:02 / 0:")) << Panel().timeText->text();

    Turn(-1, device);
    // Tune 3 goes with the third level, the one at 99 percent. Turning to it also stops the tune
    // that was playing.
    EXPECT_TRUE(CanRead("Tune 3 is locked"));
    EXPECT_FALSE(PanelSource().isPlaying());
    // Goes past the button to ask for the locked tune directly. The saved list below must still
    // show just the fourth tune as heard.
    Panel().PlaySelected();

    Leave("Music Room/Screen/Back", device);
    EXPECT_NE(Playing(), "");
    ReopenTitle();
    EXPECT_EQ(Heard(), "[0,0,0,1,0,0,0,0,0,0,0,0]");
    EXPECT_TRUE(AchievementManager::IsAchieved(NamesOf(AchievementId::TrackPlayed).apiName));
  }
}

TEST_F(MusicRoomsTest, PlayResumesAPausedTrackButNeverInPlaceOfAnother) {
  OpenTitle(kFourLevels);
  Use("More/Music");
  Use("Controls/Play");
  RunFor(3);
  Use("Controls/Pause");
  RunFor(3);
  Use("Controls/Play");
  // Three seconds were played and three spent paused: a restart would give about 0 here, and a
  // pause that kept counting about 6.
  EXPECT_NEAR(PanelSource().time(), 3, 0.5f);

  Use("Controls/Pause");
  Turn(1);
  Use("Controls/Play");
  EXPECT_EQ(PanelSource().clip, music().tracks[1].clip);
  EXPECT_LT(PanelSource().time(), 0.5f);
}

TEST_F(MusicRoomsTest, BothRoomsFollowALaterChangeOfLanguage) {
  OpenTitle(kFourLevels);
  for (const char* firstTrack : {"First Light", "Erstes Licht"}) {
    for (const char* room : {"More/Jukebox", "More/Music"}) {
      Use(room);
      EXPECT_TRUE(CanRead(firstTrack)) << room;
      ExpectNothingCutOff();
      GoBack();
    }
    // The title stays open, so the second round enters rooms that were already shown in the first
    // language.
    GameManager::SetLanguage(1);
  }
}

using GramophoneTest = LevelTest;

TEST_F(GramophoneTest, HoldsTheLevelAndItsMusicWhileThePanelIsOpen) {
  StartWithSave(kFourLevels);
  StartLevel("#####\n#P.g#\n#####", "{g: props/gramophone}");
  const AudioSource& levelMusic = Find<AudioSource>("Level/Music");
  // The gramophone is in column 3 of the map, so the player stands 0.3 of a cell short of it, near
  // enough for the key to work.
  PlacePlayer(Cell(2.7f, 1));
  RunFor(0.2f);
  Tap(KeyCode::E);
  RunFor(0.2f);
  EXPECT_FALSE(GameManager::IsGameplayActive());
  EXPECT_FALSE(levelMusic.isPlaying());

  Choose(Find("Controls/Play"), Device::Pad);
  // Read while the panel is still open, so the tune has to be recorded when it starts and not on
  // leaving.
  EXPECT_EQ(Heard(), "[1,0,0,0,0,0,0,0,0,0,0,0]");
  GoBack();
  EXPECT_TRUE(GameManager::IsGameplayActive());
  EXPECT_TRUE(levelMusic.isPlaying());
}

}  // namespace
}  // namespace hedgelight
