/*
 * Plays the game in awkward surroundings: with a decimal comma, with a data folder that cannot be
 * made, and with a pad that is unplugged while the player walks. The tests start the same small
 * corridor level, and two of them take the distance walked as proof that input still arrives.
 */
#include "app/rough/rough_test.h"
#include "core/save/save_keys.h"
#include "engine/host/files.h"
#include "support/input_helpers.h"
#include "support/scoped_comma_locale.h"

namespace hedgelight {
namespace {

constexpr std::string_view kCorridor = "############\n#Pooooooooo#\n############";

class SurroundingsTest : public RoughTest {
 protected:
  // Measures the straight line between start and end, not the path, so walking there and back
  // would count as nothing.
  float DistanceWalkedIn(float seconds) {
    const Vector3 start = player().transform().position();
    RunFor(seconds);
    return Vector3::Distance(start, player().transform().position());
  }
};

TEST_F(SurroundingsTest, ADecimalCommaReachesThePlayerButNoFile) {
  const ScopedCommaLocale german;
  const char usual = PlayerDecimalSeparator();
  SetPlayerDecimalSeparator(',');
  Restart();
  StartLevel(kCorridor);
  Press(KeyCode::D);
  EXPECT_GT(DistanceWalkedIn(0.5f), 1.0f);
  // A binary fraction holds 61.25 exactly, so the exact comparison at the end is fair. Shown to
  // the player it is 1 minute and 1.25 seconds, hence "1:01,25".
  run().elapsed = 61.25f;
  Find("Level/Results").SetActive(true);
  RunFor(1);
  EXPECT_TRUE(Shows("1:01,25"));

  // The separator is put back only after the restart, so the run that wrote the save also ends
  // under the comma.
  Restart();
  SetPlayerDecimalSeparator(usual);
  EXPECT_NE(SaveText().find("61.25"), std::string::npos) << SaveText();
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kBestRecords][0][RecordKey::kTime].AsFloat(), 61.25f);
}

TEST_F(SurroundingsTest, WithNowhereToWriteItPlaysOnAndSaysThatSavingFailed) {
  // Not even the superuser can make a folder inside a file.
  ASSERT_TRUE(Files::ReplaceSafely(options.dataFolder + "/file", ""));
  options.dataFolder += "/file/data";
  Restart();
  StartLevel(kCorridor);
  SkipToResults();
  EXPECT_TRUE(Shows("The game could not be saved."));
  EXPECT_FALSE(Find("Game/Notices/Save Indicator").activeSelf());
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kLevelsCleared][0].AsInt(), 1) << "kept for this run";
}

TEST_F(SurroundingsTest, APadMayBePulledOutAndPluggedInAgainWhileWalking) {
  StartLevel(kCorridor);
  TiltStick({1, 0});
  EXPECT_GT(DistanceWalkedIn(0.5f), 1.0f);

  InputFeed::DisconnectPad(kTestPad);
  // Gives the player time to come to a halt, since the next check wants a distance of exactly
  // zero.
  RunFor(0.5f);
  EXPECT_EQ(DistanceWalkedIn(0.5f), 0.0f);
  Press(KeyCode::D);
  EXPECT_GT(DistanceWalkedIn(0.5f), 1.0f) << "the keyboard takes over";
  // With the key up, any further walking must come from the pad that is plugged in next.
  Release(KeyCode::D);

  // A pad comes back under a new number.
  constexpr int kReturned = kTestPad + 1;
  InputFeed::ConnectPad(kReturned, "Test pad");
  InputFeed::SetPadAxis(kReturned, PadAxis::LeftX, 1);
  EXPECT_GT(DistanceWalkedIn(0.5f), 1.0f);
  InputFeed::SetPadButton(kReturned, KeyCode::PadStart, true);
  Step();
  EXPECT_TRUE(GameManager::Instance->paused);
}

}  // namespace
}  // namespace hedgelight
