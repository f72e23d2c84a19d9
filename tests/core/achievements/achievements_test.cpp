/*
 * Checks how achievements travel from the save, from counters and from direct unlocks to Steam or
 * to a console's own service. A counting Steam replaces the usual one for the length of each test
 * and can be told to refuse one kind of call. Tests enter a small scene that holds the achievement
 * objects, let some time or some frames pass, and then compare the achieved set with the expected
 * one. What was unlocked outlasts a restart, so a test that needs a clean slate must delete the
 * user file first.
 */
#include <set>

#include "core/achievements/achievement_counter.h"
#include "core/achievements/achievement_manager.h"
#include "core/achievements/steam_api_host.h"
#include "core/achievements/steam_stats_tracker.h"
#include "core/running_level.h"
#include "engine/host/files.h"
#include "engine/scene/type_info.h"
#include "steam/local_steam_api.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

using enum AchievementId;
using Ids = std::set<AchievementId>;

/// The real thing, but counted and able to refuse.
class MoodySteam : public LocalSteamApi {
 public:
  // The substitution lasts as long as this object does. Taking it back in the destructor keeps the
  // game from calling a Steam that is gone.
  MoodySteam() { Substitute(this); }
  ~MoodySteam() override { Substitute(nullptr); }

  // An empty value means that the library loads. This call is neither counted nor subject to
  // `refused`.
  std::optional<std::string> LoadFailure() const override { return loadFailure; }
  bool SteamAPI_Init() override { return Accepts("init") && LocalSteamApi::SteamAPI_Init(); }
  bool RequestCurrentStats() override {
    return Accepts("request") && LocalSteamApi::RequestCurrentStats();
  }
  bool SetAchievement(std::string_view name) override {
    return Accepts("set") && LocalSteamApi::SetAchievement(name);
  }
  bool StoreStats() override { return Accepts("store") && LocalSteamApi::StoreStats(); }

  std::optional<std::string> loadFailure;
  std::string refused;  ///< The call to refuse.
  std::map<std::string, int> calls;

 private:
  // Counts first and judges afterwards, so refused calls are counted too. The callers test this
  // before the base class, which therefore never hears of a refused call. While `refused` is empty
  // nothing is turned down, because no call has an empty name.
  bool Accepts(const std::string& call) {
    ++calls[call];
    return call != refused;
  }
};

class AchievementTest : public GameTest {
 protected:
  // The scene must be written before a test calls Enter, which loads it by name.
  AchievementTest() { WriteAsset("scenes/awards.yaml", "objects: [system/achievements]"); }

  // The save is replaced before the scene loads, because the progress check goes by the save as it
  // was at that moment.
  void Enter(const std::string& save = "{}") {
    GameManager::Instance->saveText = save;
    LoadScene("awards");
  }

  // Goes through the whole table, so comparing the result with a set also proves that nothing else
  // was unlocked.
  static Ids Achieved() {
    Ids ids;
    for (const AchievementNames& names : AchievementTable()) {
      if (AchievementManager::IsAchieved(names.apiName)) ids.insert(names.id);
    }
    return ids;
  }

  static SteamStatsTracker& Tracker() { return Find<SteamStatsTracker>("Achievements"); }
  // Relies on the tracker's entries standing in the order of the enum's values. The reference is
  // writable, and one test uses it to change what the tracker believes.
  static SteamAchievementEntry& Entry(AchievementId id) {
    return Tracker().entries[static_cast<int>(id)];
  }

  /// Best records with these percentages; a negative one is a level not cleared.
  static std::string Records(std::initializer_list<int> percentages) {
    // The sign carries the cleared flag and the size carries the percentage: -100 becomes cleared
    // 0 with percent 100, while 0 becomes cleared 1 with percent 0.
    std::string list;
    for (const int percent : percentages) {
      list += Format(R"({}{{"cleared":{:d},"percent":{}}})", list.empty() ? "" : ",", percent >= 0,
                     std::abs(percent));
    }
    return R"({"bestRecords":[)" + list + "]}";
  }

  // As a member it is built after the GameTest base and destroyed before it, so the base is torn
  // down with the substitution already undone.
  MoodySteam steam;
};

TEST_F(AchievementTest, OneEarnedInOneRunIsStillAchievedInTheNext) {
  Enter();
  AchievementManager::Unlock(TrackPlayed);
  Restart();
  Enter();
  StepFrames(3);
  EXPECT_EQ(Achieved(), Ids{TrackPlayed});
  EXPECT_TRUE(Entry(TrackPlayed).achieved);
  EXPECT_EQ(Entry(TrackPlayed).description, "Play a tune.");
  EXPECT_EQ(CountLogged(LogLevel::Warning, "does not know"), 0);
}

// The refused attempt still raises the event and uses up the one call to Steam. The second unlock,
// this time by name, finds the achievement already dealt with, so there is no retry even though
// Steam would now accept. Nothing is stored, since nothing was set.
TEST_F(AchievementTest, EachIsSentOnceEvenWhenRefused) {
  Enter();
  int events = 0;
  AchievementManager::Instance->onUnlocked.AddListener(this, [&] { ++events; });
  steam.refused = "set";
  AchievementManager::Unlock(SkinChosen);
  steam.refused = "";
  AchievementManager::Unlock("SkinChosen");

  EXPECT_EQ(events, 1);
  EXPECT_EQ(steam.calls["set"], 1);
  EXPECT_EQ(steam.calls["store"], 0);
  EXPECT_EQ(CountLogged(LogLevel::Error, "refused achievement Set1_SkinChosen"), 1);
  EXPECT_THROW(AchievementManager::Unlock("Unheard"), std::invalid_argument);
}

TEST_F(AchievementTest, TheProgressCheckAwardsWhatTheSaveHasEarnedEvenWhilePaused) {
  // A perfect level needs both 100 percent and the cleared flag, so the -100 earns nothing. A
  // level cleared with 0 percent still counts towards the first four. Highlights must be the first
  // four without a gap: 1,1,1,0,1 has four ones and fails. Fifty saved attempts earn nothing while
  // no level is running.
  const struct {
    std::string save;
    Ids earned;
  } cases[] = {
      {"", {}},
      {Records({100, -100, 100}), {LevelOnePerfect}},
      {Records({100, 80, 100, 50}), {LevelOnePerfect, LevelThreePerfect, FirstFourCleared}},
      {Records({99, 100, 0, 100}), {LevelTwoPerfect, LevelFourPerfect, FirstFourCleared}},
      {R"({"highlights":[1,1,1,0,1],"totalAttempts":50})", {}},
      {R"({"highlights":[1,1,1,1],"spentPoints":1})", {FourHighlights, ShopPurchase}}};
  for (const auto& c : cases) {
    // Unlocks from the previous case would otherwise still be in the user file and show up in this
    // one.
    Files::Delete(LocalSteamApi::UserFilePath());
    Restart();
    Enter(c.save);
    // With the tracker off, it cannot be the one that awards the first level.
    Tracker().SetEnabled(false);
    GameManager::SetPaused(true);
    // Nothing is due after 0.4 seconds, yet all is awarded by 0.6. The check therefore runs on a
    // clock that a pause does not stop.
    RunFor(0.4f);
    EXPECT_EQ(Achieved(), Ids{}) << c.save;
    RunFor(0.2f);
    EXPECT_EQ(Achieved(), c.earned) << c.save;
  }
}

TEST_F(AchievementTest, ALaterChangeOfTheSaveCountsFromTheNextScene) {
  Enter();
  GameManager::EditSave([](JsonNode save) { save.Set(SaveKey::kSpentPoints, 5); });
  // Long enough for more than one check, as a single one comes within 0.6 seconds in the other
  // tests. The change is missed because the check still uses the save from when the scene was
  // loaded.
  RunFor(1.2f);
  EXPECT_EQ(Achieved(), Ids{});
  LoadScene("awards");
  RunFor(0.6f);
  EXPECT_EQ(Achieved(), Ids{ShopPurchase});
}

TEST_F(AchievementTest, TheRunningLevelsUnsavedAttemptsCount) {
  Enter(R"({"totalAttempts":9})");
  RunningLevel::Current = GameObject::Create("Run").AddComponent<RunningLevel>();
  RunFor(0.6f);
  EXPECT_EQ(Achieved(), Ids{});
  // Unlike the save, this number is read afresh while the scene runs: 9 saved and 1 unsaved make
  // the 10 that are needed, without loading the scene again.
  RunningLevel::Current->unsavedAttempts = 1;
  RunFor(0.6f);
  EXPECT_EQ(Achieved(), Ids{TenAttempts});
}

TEST_F(AchievementTest, TheLastFollowsFromTheOtherFifteen) {
  Enter();
  // Unlocks the fourteen ids from 1 to 14. LevelOnePerfect, unlocked further down, is the
  // fifteenth, and only then does the last one follow.
  for (int id = 1; id < 15; ++id) AchievementManager::Unlock(static_cast<AchievementId>(id));
  RunFor(0.6f);
  EXPECT_FALSE(Achieved().contains(AllAchievements));
  AchievementManager::Unlock(LevelOnePerfect);
  RunFor(0.6f);
  EXPECT_TRUE(Achieved().contains(AllAchievements));
  EXPECT_EQ(AchievementManager::CountUnlocked(2), 0);
}

TEST_F(AchievementTest, OnAConsoleAllGoToThePlatformAndNoneToSteam) {
  StartOnPlatform(PlatformKind::ConsoleB);
  Enter();
  StepFrames(3);
  // A set drops duplicates, so matching the size of the table shows both that every achievement
  // was sent and that no two share a platform name.
  std::set<std::string> sent;
  OnlineServicesManager::Instance()->Achievements->Unlocked.Subscribe(
      this, [&](const SharedUser&, const AchievementRecord& record) {
        sent.insert(record.PlatformName);
      });
  for (const AchievementNames& names : AchievementTable()) AchievementManager::Unlock(names.id);
  EXPECT_EQ(sent.size(), AchievementTable().size());
  EXPECT_EQ(steam.calls["set"], 0);
}

// The count made while disabled is lost, not saved up. With a threshold of 2, the first count
// after enabling reaches 2 and fires, and the next one makes 3 and fires again, which gives two
// events in all.
TEST_F(AchievementTest, ACounterCountsOnlyWhileEnabledAndFiresFromItsThresholdOn) {
  Enter();
  const auto counter = Build("- components: {AchievementCounter: {threshold: 2}}")
                           .GetComponent<AchievementCounter>();
  int fired = 0;
  counter->onReached.AddListener(this, [&] { ++fired; });
  counter->Count();
  counter->SetEnabled(false);
  counter->Count();
  EXPECT_EQ(Achieved(), Ids{});

  counter->SetEnabled(true);
  counter->Count();
  counter->Count();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(Achieved(), Ids{CounterReached});
}

using SteamHostTest = AchievementTest;

TEST_F(SteamHostTest, OneHostServesTheWholeRunAndSteamCannotBeStartedAgain) {
  Enter();
  // Entering again brings a second host with the scene, and the line after it builds a third. The
  // one that is left and the single init show that later hosts give way to the first.
  Enter();
  Build("- components: {SteamApiHost: {}}");
  Step();
  EXPECT_EQ(FindObjectsOfType<SteamApiHost>().size(), 1u);
  EXPECT_EQ(steam.calls["init"], 1);
  // Nothing is refused at this point, so the false comes from the base class, which does not know
  // the name.
  EXPECT_FALSE(steam.SetAchievement("Unheard"));
  EXPECT_EQ(CountLogged(LogLevel::Warning, "Unheard"), 1);
  EXPECT_TRUE(steam.StoreStats());

  // The host goes with the next step, and Steam is shut down along with it. After that even a call
  // that MoodySteam accepts fails.
  Destroy(SteamApiHost::Instance().gameObject());
  Step();
  EXPECT_FALSE(steam.StoreStats());
  EXPECT_FALSE(SteamApiHost::Initialized());
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(SteamHostTest, TheGamePlaysOnWhenSteamDoesNotStartButQuitsWhenItCannotBeLoaded) {
  // Must be set before Enter, because loading the scene is what starts Steam.
  steam.refused = "init";
  Enter(Records({100}));
  RunFor(0.6f);
  EXPECT_EQ(steam.calls["request"], 0);
  EXPECT_EQ(Achieved(), Ids{});
  // Without Steam a stat reads as -1, which tells it apart from a real count of 0.
  EXPECT_EQ(AchievementManager::GetStatInt("steps"), -1);
  EXPECT_FALSE(engine->quitRequested());

  steam.loadFailure = "no library";
  Restart();
  Enter();
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(CountLogged(LogLevel::Error, "no library"), 1);
}

using SteamTrackerTest = AchievementTest;

TEST_F(SteamTrackerTest, RepeatsARefusedCallOnceAFrameAndSetsTheFirstLevelOnce) {
  Enter(Records({100}));
  steam.refused = "request";
  StepFrames(3);
  // Entering the scene made no request yet, so three frames give three calls, one for each.
  EXPECT_EQ(steam.calls["request"], 3);
  EXPECT_EQ(steam.calls["set"], 0);

  steam.refused = "store";
  ASSERT_TRUE(RunUntil([&] { return steam.calls["store"] == 3; }, 0.2f));
  steam.refused = "";
  StepFrames(3);
  // Three refusals and one success make 4 for both request and store. The set is not repeated with
  // the store, so it stays at 1. Comparing the whole map also rules out calls of any other kind.
  EXPECT_EQ(steam.calls,
            (std::map<std::string, int>{{"init", 1}, {"request", 4}, {"set", 1}, {"store", 4}}));
  EXPECT_EQ(CountLogged(LogLevel::Info, "Set1_LevelOnePerfect unlocked"), 1);
}

TEST_F(SteamTrackerTest, RereadsAfterARevertButIgnoresOtherGamesAndFailures) {
  Enter();
  StepFrames(3);
  const SteamGameId ours = GameIdOf(steam.GetAppID());
  // Changed behind Steam's back, so a reread shows itself by turning the flag off again.
  Entry(SkinChosen).achieved = true;

  // These three must not cause a reread: two carry another game's id, and the third is ours but
  // reports a failure. A store of ours that ends in InvalidParameter is the revert that does cause
  // one.
  steam.statsReceived.Emit({ours + 1, SteamResult::Ok});
  steam.statsStored.Emit({ours + 1, SteamResult::InvalidParameter});
  steam.statsReceived.Emit({ours, SteamResult::Fail});
  EXPECT_TRUE(Entry(SkinChosen).achieved);
  steam.statsStored.Emit({ours, SteamResult::InvalidParameter});
  EXPECT_FALSE(Entry(SkinChosen).achieved);
}

}  // namespace
}  // namespace hedgelight
