/*
 * Checks the manager that lives on from scene to scene and holds the save text, the pause and busy
 * states, the cursor, the volumes and the platform services. Many tests put a save text straight
 * into the manager, call one of its static readers and look at both the answer and the text, since
 * reading may repair or complete the save. Ranks and upgrade costs are tested with a small table
 * written for the purpose.
 */
#include "core/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_manager.h"
#include "support/game_test.h"
#include "support/input_helpers.h"

namespace hedgelight {
namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, BootGoesOnToTheFirstSceneAndTheManagerComesAlong) {
  WriteAsset("scenes/pond.yaml", "objects: [{name: Pike}]");
  options.firstScene = "pond";
  Restart();
  Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "pond");
  EXPECT_TRUE(GameManager::IsGameplayActive());
}

TEST_F(GameManagerTest, ASecondManagerLeavesTheFirstAndItsServicesAlone) {
  const Ref<GameManager> first = GameManager::Instance;
  const auto services = OnlineServicesManager::Instance();
  first->saveText = R"({"kept":1})";
  // The boot scene brings a manager of its own, which must remove itself without resetting the
  // save or shutting down the services that it shares with the first.
  LoadScene("boot");
  StepFrames(2);

  EXPECT_EQ(FindObjectsOfType<GameManager>(), std::vector{first});
  EXPECT_EQ(SaveText(), R"({"kept":1})");
  EXPECT_TRUE(services->IsInitialised());

  // Only the end of the first manager ends the services.
  Destroy(first->gameObject());
  Step();
  EXPECT_FALSE(services->IsInitialised());
  EXPECT_FALSE(GameManager::IsGameplayActive());
}

TEST_F(GameManagerTest, PausedStopsTimeAndBusyOnlyGameplay) {
  // An unusual scale shows that resuming sets time to 1 and does not bring back the 3 from before
  // the pause.
  Time::SetTimeScale(3);
  GameManager::SetPaused(true);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(GameManager::IsGameplayActive());

  GameManager::SetPaused(false);
  GameManager::SetBusy(true);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(GameManager::IsGameplayActive());
  EXPECT_TRUE(GameManager::Instance->animator->GetBool("busy"));
}

TEST_F(GameManagerTest, APadHidesTheCursorButNotWhilePaused) {
  Step();
  GameManager::SetPaused(true);
  // A stick at rest is enough to count as a pad in use. The pause outweighs it for two seconds,
  // and the cursor goes within 1.1 seconds of resuming.
  TiltStick({});
  RunFor(2);
  EXPECT_TRUE(Cursor::visible());
  GameManager::SetPaused(false);
  RunFor(1.1f);
  EXPECT_FALSE(Cursor::visible());
}

TEST_F(GameManagerTest, ThePointerWearsTheGamesOwnPictureIntoEveryScene) {
  WriteAsset("scenes/pond.yaml", "objects: [{name: Pike}]");
  options.firstScene = "pond";
  Restart();
  Step();
  ASSERT_TRUE(Cursor::picture()) << "the desktop's pointer, which may be a black cross";
  EXPECT_EQ(Cursor::picture()->name(), "widgets/pointer");
}

TEST_F(GameManagerTest, ServicesTickOnlyAwayFromTheDesktop) {
  StepFrames(3);
  EXPECT_FALSE(OnlineServicesManager::Instance()->PlatformConfig->IsEnabled());
  StartOnPlatform(PlatformKind::ConsoleB);
  StepFrames(3);
  EXPECT_TRUE(OnlineServicesManager::Instance()->PlatformConfig->IsEnabled());
}

TEST_F(GameManagerTest, LosingTheControllerPausesUntilItIsBack) {
  // Reports a pairing and returns whether the game is paused afterwards. On the way it checks the
  // rule that the pause menu shows exactly while the game is paused.
  const auto pausedAfter = [](bool connected) {
    const SharedPairing pairing = UserPairing::Create();
    pairing->Connected = connected;
    OnlineServicesManager::Instance()->Pairing->PairingChanged.Emit(pairing);
    const GameManager& manager = *GameManager::Instance;
    EXPECT_EQ(manager.pauseMenu->gameObject().activeSelf(), manager.paused);
    return manager.paused;
  };
  EXPECT_TRUE(pausedAfter(false));
  // The event may come without a pairing, and the handler has to cope with that.
  OnlineServicesManager::Instance()->Pairing->PairingChanged.Emit(nullptr);
  EXPECT_FALSE(pausedAfter(true));
  // While handling is suspended, a lost controller no longer pauses the game.
  GameManager::Instance->pairingHandlingSuspended = true;
  EXPECT_FALSE(pausedAfter(false));
}

class RankTest : public GameTest {
 protected:
  RankTest() {
    WriteAsset("tables/ranks.json", R"({"ranks": [{"score": 100, "upgradePoints": 6},
                                                  {"score": 300}, {"score": 600}]})");
  }
};

TEST_F(RankTest, TheRankIsTheFirstWhoseScoreIsNotReached) {
  // A score counts as reached when the total equals it, so 99 is still rank 0 and 100 is rank 1.
  // Beyond the last score the index stays at the last rank, 2, and does not run past the table.
  const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {10'000, 2}};
  for (const auto& [total, rank] : cases) {
    GameManager::Instance->saveText = Format("{{totalScore:{}}}", total);
    EXPECT_EQ(GameManager::CurrentRankIndex(), rank) << total;
  }
  GameManager::Instance->saveText = "{}";
  // Called for its side effect: reading the total adds the missing entry to the save as 0.
  GameManager::CurrentRankIndex();
  EXPECT_EQ(SaveText(), R"({"totalScore":0})");
}

TEST_F(RankTest, UpgradesBeyondTheBudgetAreTakenBack) {
  // A save without a score is at rank 0, which grants 6 points. Levels 1 and 2 come out even with
  // that, and levels 2 and 2 are 2 points over, returned as -2.
  StartWithSave("{itemUpgrades:[1,2]}");
  EXPECT_EQ(GameManager::ValidateUpgradePoints(), 0);
  GameManager::Instance->saveText = "{itemUpgrades:[2,2]}";
  EXPECT_EQ(GameManager::ValidateUpgradePoints(), -2);
  EXPECT_EQ(CountLogged(LogLevel::Error, "cost 2 points more"), 1);

  // A plain sum would be fooled by each of these: two billion twice is more than a 32-bit int can
  // hold, -1 and 1 cancel out, and 6 and -5 add up to a cheap 1. Levels must be judged one by one,
  // and a bad one resets the whole list.
  for (const char* levels : {"[2000000000,2000000000]", "[-1,1]", "[6,-5]"}) {
    StartWithSave(Format("{{itemUpgrades:{}}}", levels));
    EXPECT_EQ(GameManager::ReadSave()[SaveKey::kItemUpgrades].ToString(), "[0,0]") << levels;
  }
}

TEST_F(GameManagerTest, TheLastEquippedItemDecidesTheCount) {
  // State 2 marks an equipped item, and the count is the position of the last one, counted from 1:
  // [0,2] gives 2 although just one item is equipped. A list that is too short, or no list at all,
  // is brought to two entries.
  const std::pair<const char*, int> cases[] = {
      {"[2,0]", 1}, {"[0,2]", 2}, {"[1,1]", 0}, {"[2]", 1}, {"7", 0}};
  for (const auto& [states, count] : cases) {
    GameManager::Instance->saveText = Format("{{itemStates:{}}}", states);
    EXPECT_EQ(GameManager::EquippedItemCount(), count) << states;
    EXPECT_EQ(GameManager::ReadSave()[SaveKey::kItemStates].Count(), 2) << states;
  }
}

TEST_F(GameManagerTest, VolumesStartFullAndReachTheMixerInDecibels) {
  // The music volume is missing, so both go back to full, even the valid 0.2 for the effects.
  GameManager::Instance->saveText = "{effectsVolume:0.2}";
  EXPECT_EQ(GameManager::GetVolumes().effects, 1);
  EXPECT_EQ(SaveText(), R"({"effectsVolume":1,"musicVolume":1})");

  GameManager::SetVolumes({.music = 0, .effects = 0.5f});
  // Silence has no finite value in decibels, so zero is sent as -80. Half volume is 20 *
  // log10(0.5), about -6.02.
  EXPECT_EQ(AudioMixer::GetFloat(AudioMixer::kMusicVolume), -80);
  EXPECT_NEAR(AudioMixer::GetFloat(AudioMixer::kEffectsVolume).value(), -6.02f, 0.01f);
  EXPECT_EQ(GameManager::GetVolumes().music, 0);
  EXPECT_EQ(GameManager::GetVolumes().effects, 0.5f);
}

TEST_F(GameManagerTest, AVolumeThatIsNotANumberOrTooLargeCountsAsMissing) {
  // One bad value resets both volumes, also where the other is fine. 1e300 is a finite double but
  // too large for a float, and 1e999 is too large even for a double.
  const struct {
    const char* save;
    Volumes volumes;
  } cases[] = {
      {"{musicVolume:0.25,effectsVolume:0.5}", {0.25f, 0.5f}},
      {"{musicVolume:NaN,effectsVolume:0.5}", {1, 1}},
      {"{musicVolume:0.25,effectsVolume:-Infinity}", {1, 1}},
      {"{musicVolume:1e300,effectsVolume:0.5}", {1, 1}},
      {"{musicVolume:0.25,effectsVolume:1e999}", {1, 1}},
  };
  for (const auto& c : cases) {
    StartWithSave(c.save);
    const Volumes volumes = GameManager::GetVolumes();
    EXPECT_EQ(volumes.music, c.volumes.music) << c.save;
    EXPECT_EQ(volumes.effects, c.volumes.effects) << c.save;
    // The second read shows that the first one left a save that gives the same answer.
    EXPECT_EQ(GameManager::GetVolumes().music, c.volumes.music) << "kept: " << c.save;
  }
}

}  // namespace
}  // namespace hedgelight
