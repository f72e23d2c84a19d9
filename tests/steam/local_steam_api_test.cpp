/*
 * Checks how the local Steam API keeps achievements and stats in a user file. Changes count for
 * later runs only once `StoreStats` has written them, answers wait for `SteamAPI_RunCallbacks`,
 * and `SteamAPI_Init` fails if the file cannot be read. The tests look at what a second start
 * finds and at how refusals are reported.
 */
#include "steam/local_steam_api.h"

#include "engine/host/files.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

constexpr std::string_view kShop = "Set1_ShopPurchase";
constexpr std::string_view kTrack = "Set1_TrackPlayed";

class LocalSteamTest : public EngineTest {
 protected:
  LocalSteamApi steam;
};

TEST_F(LocalSteamTest, OnlyStoredAchievementsOutliveTheRun) {
  // A Windows line end and a line that is no setting must neither hide the 12 nor stop the start.
  Files::ReplaceSafely(LocalSteamApi::UserFilePath(), "steps = 12\r\nscribble\n");
  ASSERT_TRUE(steam.SteamAPI_Init());
  EXPECT_TRUE(steam.SetAchievement(kShop));
  EXPECT_TRUE(steam.StoreStats());
  EXPECT_TRUE(steam.SetAchievement(kTrack));
  steam.SteamAPI_Shutdown();
  // Any one call that succeeds after the shutdown makes the whole expression true.
  EXPECT_FALSE(steam.SetAchievement(kShop) || steam.StoreStats() || steam.RequestCurrentStats());

  ASSERT_TRUE(steam.SteamAPI_Init());
  EXPECT_EQ(steam.GetAchievement(kShop), true);
  EXPECT_EQ(steam.GetAchievement(kTrack), false);
  EXPECT_EQ(steam.GetStat("steps"), 12);
}

TEST_F(LocalSteamTest, AnswersArriveOnlyWhenPumpedAndOnlyOnce) {
  std::string heard;
  steam.statsReceived.Subscribe(this, [&](const auto&) { heard += "received "; });
  steam.statsStored.Subscribe(this, [&](const auto&) { heard += "stored "; });
  steam.achievementStored.Subscribe(this, [&](const auto& stored) { heard += stored.name; });
  steam.SteamAPI_Init();
  steam.RequestCurrentStats();
  steam.SetAchievement(kShop);
  // Setting it again before the store must not announce it twice.
  steam.SetAchievement(kShop);
  steam.StoreStats();
  EXPECT_EQ(heard, "");

  steam.SteamAPI_RunCallbacks();
  steam.SteamAPI_RunCallbacks();
  EXPECT_EQ(heard, "received stored Set1_ShopPurchase");
}

TEST_F(LocalSteamTest, RefusalsAreWarnedOfAndAFailedStoreCanBeRepeated) {
  steam.SteamAPI_Init();
  int warnings = 0;
  steam.SetWarningMessageHook([&](int, std::string_view) { ++warnings; });
  EXPECT_FALSE(steam.SetAchievement("Unheard"));
  steam.SetAchievement(kShop);
  {
    const FileFailure failure(FileCall::Write);
    EXPECT_FALSE(steam.StoreStats());
  }
  // One is for the unknown name and one for the failed write.
  EXPECT_EQ(warnings, 2);

  EXPECT_TRUE(steam.StoreStats());
  steam.SteamAPI_Init();
  EXPECT_EQ(steam.GetAchievement(kShop), true);
}

TEST_F(LocalSteamTest, DoesNotStartOverAFileItCannotRead) {
  Files::ReplaceSafely(LocalSteamApi::UserFilePath(), "Set1_ShopPurchase = 1\n");
  // Only calls on the user file fail, so the refusal can have no other cause.
  const FileFailure failure(
      [](FileCall, const std::string& path) { return path == LocalSteamApi::UserFilePath(); });
  EXPECT_FALSE(steam.SteamAPI_Init());
}

}  // namespace
}  // namespace hedgelight
