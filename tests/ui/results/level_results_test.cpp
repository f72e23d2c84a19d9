/*
 * Tests the results screen from grading a run to saving it and moving on. Finish() plays a level
 * in no time by writing the run's figures and then showing the screen, which grades them against
 * the small table below. A first clear adds its percentage and pickups to the total score, while a
 * repeat can improve the best record but earns nothing. PassTheReveal() then leads to the count
 * through the ranks, where there is one, and to the ways on.
 */
#include "ui/results/level_results.h"

#include <charconv>

#include "core/events/delayed_trigger.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/input_helpers.h"
#include "support/level_test.h"
#include "support/widget_helpers.h"

namespace hedgelight {
namespace {

// An index from 0, so it means the second entry of the table; the first is left empty.
constexpr int kLevel = 1;
// Each statistic has limits and one more value for missing them all. A time of 90 is within the
// second limit and earns 19, and 121 misses all three and earns 0. Time and misses must not exceed
// a limit, the others must reach it. Two, one or no secrets earn 20, 10 or 0 despite the null. The
// 99 for the streak can never be earned, as a streak of 0 meets the last limit.
constexpr char kLevelTable[] = R"({"levels": [{}, {
  "time": [60, 90, 120], "timePoints": [20, 19, 10, 0],
  "targets": [2, 2, 2], "targetPoints": [20, 0, 0, 1],
  "secrets": [2, null, 1], "secretPoints": [20, 10, 0],
  "misses": [1, 2, 3], "missPoints": [20, 10, 5, 0],
  "streak": [50, 20, 0], "streakPoints": [20, 10, 5, 99],
  "secretIds": [4, 1]}]})";

// Meets the best limit of all five statistics, so it earns 5 x 20 = 100 percent. With 50 pickups a
// first clear adds 150 to the score.
constexpr RunStats kFlawless{
    .time = 60, .pickups = 50, .targetsFound = 2, .secretsFound = 2, .misses = 1, .bestStreak = 50};

class LevelResultsTest : public LevelTest {
 protected:
  void SetUp() override {
    // Written before the base set-up, so that whatever loads the table from then on gets this one.
    WriteAsset("tables/levels.json", kLevelTable);
    LevelTest::SetUp();
  }

  /// Ends a fresh level as if it had been played so.
  void Finish(const RunStats& stats) {
    StartLevel("#########\n#P..LLAA#\n#########");
    run().levelIndex = kLevel;
    // Coroutines are stopped before the figures are set, so that none of them can change the
    // figures afterwards.
    run().StopAllCoroutines();
    run().elapsed = stats.time;
    run().pickups = stats.pickups;
    run().misses = stats.misses;
    run().bestStreak = stats.bestStreak;
    // A target or secret counts as found once its object is inactive. The map has two of each, so
    // stats must not ask for more.
    for (int i = 0; i < stats.targetsFound; ++i) At(run().targets, i)->SetActive(false);
    for (int i = 0; i < stats.secretsFound; ++i) At(run().secrets, i)->SetActive(false);
    // Comes last because the screen reads the run when it appears.
    Find("Level/Results").SetActive(true);
    Step();
  }

  static LevelResults& results() { return *FindObjectOfType<LevelResults>(); }
  static GameObject& Part(std::string_view path) {
    return results().transform().Find(path)->gameObject();
  }
  static const std::string& TextOf(std::string_view path) {
    return Part(path).GetComponent<Text>()->text();
  }
  static std::string Saved(std::string_view key) { return GameManager::ReadSave()[key].ToString(); }
  static int TotalScore() { return GameManager::ReadSave()[SaveKey::kTotalScore].AsInt(); }

  /// One press hurries the reveal and the next goes on.
  void PassTheReveal(Device device = Device::Keyboard) {
    Choose(Part("Continue"), device);
    RunFor(0.6f);
    Choose(Part("Continue"), device);
    StepFrames(2);
  }
};

// The percentage is the sum of the five statistics. In the fourth case 19 for time, 20 for
// targets, 10 for one secret, 10 for two misses and 20 for the streak make 79. The cases sit on
// both sides of the borders at 100 and 80 and end at 40 and 35, where silver gives way to bronze.
TEST_F(LevelResultsTest, GradesEachStatisticAgainstItsThresholds) {
  const struct {
    RunStats run;
    const char* timeGrade;
    const char* picture;
  } cases[] = {
      {{60, 0, 2, 2, 1, 50, 100}, "A", "grades/star"},
      {{90, 0, 2, 2, 1, 50, 99}, "B", "grades/gold"},
      {{121, 0, 2, 2, 1, 50, 80}, "D", "grades/gold"},
      {{61, 0, 2, 1, 2, 50, 79}, "B", "grades/silver"},
      {{91, 0, 2, 0, 3, 0, 40}, "C", "grades/silver"},
      {{90, 0, 1, 0, 3, 20, 35}, "B", "grades/bronze"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run.percent);
    Finish(c.run);
    EXPECT_EQ(results().percentage, c.run.percent);
    EXPECT_EQ(TextOf("Rows/Time/Grade"), c.timeGrade);
    EXPECT_EQ(results().gradeImage->sprite, Resources::Load<Sprite>(c.picture));
    EXPECT_EQ(results().perfectRun->enabled(), c.run.percent == 100);
  }
}

TEST_F(LevelResultsTest, AFirstClearReachesTheSaveFile) {
  StartWithSave(R"({"totalScore": 7, "secretFlags": [1]})");
  Finish({.time = 61.5f, .pickups = 30, .targetsFound = 2, .secretsFound = 1, .misses = 2});
  EXPECT_FALSE(GameManager::IsGameplayActive());
  Restart();

  EXPECT_EQ(Saved(SaveKey::kLevelsCleared), "[0,1]");
  // The table gives the level's secrets the ids 4 and 1. The first one was found, so flag 4 is
  // set, the list is filled up with zeros and the earlier flag 0 stays.
  EXPECT_EQ(Saved(SaveKey::kSecretFlags), "[1,0,0,0,1]");
  // The 64 is 19 for time, 20 for targets, 10 for one secret, 10 for two misses and 5 for no
  // streak. The pickups are added on top.
  EXPECT_EQ(TotalScore(), 7 + 64 + 30);
  EXPECT_EQ(FirstClearRecord(kLevel).ToString(),
            R"({"time":61.5,"points":30,"targetsFound":2,"secrets":1,"misses":2,"streak":0,)"
            R"("percent":64})");
  EXPECT_EQ(BestRecord(kLevel)[RecordKey::kTime].AsFloat(), 61.5f);
  EXPECT_EQ(BestRecord(0)[RecordKey::kCleared].AsInt(), 0);
  EXPECT_TRUE(IsLevelCleared(kLevel));
  EXPECT_FALSE(IsLevelComplete(kLevel));
}

TEST_F(LevelResultsTest, ARecordThatIsNoObjectDoesNotSwallowTheRun) {
  // Both lists hold something other than an object at this level's place. It has to be replaced by
  // a real record without touching the neighbour's 9 points.
  StartWithSave(R"({"bestRecords": [{"points": 9}, null], "firstClearRecords": [{}, 3]})");
  Finish(kFlawless);

  EXPECT_TRUE(IsLevelComplete(kLevel));
  EXPECT_EQ(FirstClearRecord(kLevel)[RecordKey::kPoints].AsInt(), kFlawless.pickups);
  EXPECT_EQ(BestRecord(0)[RecordKey::kPoints].AsInt(), 9);
}

TEST_F(LevelResultsTest, ARepeatImprovesTheBestRecordStatByStatAndScoresNothing) {
  Finish(kFlawless);
  const std::string firstClear = FirstClearRecord(kLevel).ToString();
  Finish({.time = 40, .pickups = 80, .targetsFound = 2, .misses = 3, .bestStreak = 10});

  // The record mixes both runs: time and points come from the second, misses, streak, secrets and
  // percentage from the first. A lower time or number of misses is better, a higher value of the
  // rest.
  EXPECT_EQ(BestRecord(kLevel).ToString(),
            R"({"time":40,"points":80,"targetsFound":2,"secrets":2,"misses":1,"streak":50,)"
            R"("percent":100,"cleared":1})");
  EXPECT_EQ(FirstClearRecord(kLevel).ToString(), firstClear);
  EXPECT_EQ(TotalScore(), 150);
  EXPECT_EQ(Saved(SaveKey::kSecretFlags), "[0,1,0,0,1]");

  PassTheReveal();
  EXPECT_FALSE(results().rankPanel->activeSelf());
  EXPECT_EQ(SelectedName(), "Next");
  EXPECT_EQ(TextOf("Rows/Time/Value"), "0:40.00");
  // The rows show the run just played, not the best record, which has two secrets.
  EXPECT_EQ(TextOf("Rows/Acorns/Value"), "0 / 2");
}

TEST_F(LevelResultsTest, TheCountClimbsThroughTheRanks) {
  const struct {
    int scoreBefore;
    const char* rank;
    bool rankUp, moreLives, barShown;
  } cases[] = {{0, "Rank 1", false, false, true},
               {250, "Rank 2", true, false, true},
               {1100, "Rank 3", true, true, true},
               {10000, "Rank 8", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scoreBefore);
    StartWithSave(Format(R"({{"totalScore": {}}})", c.scoreBefore));
    Finish(kFlawless);
    PassTheReveal();
    // The count starts from zero even with an earlier score. A total of 10150 at a steady 300
    // points a second would take about 34 seconds, so a large one has to climb faster to finish
    // within the limit of 8.
    EXPECT_EQ(results().shownScore, 0);
    ASSERT_TRUE(RunUntil([] { return results().shownScore == TotalScore(); }, 8));
    StepFrames(2);

    EXPECT_EQ(TextOf("Rank/Score"), Format("Total score: {}", c.scoreBefore + 150));
    EXPECT_EQ(TextOf("Rank/Title"), c.rank);
    EXPECT_EQ(results().rankUpEffect->activeSelf(), c.rankUp);
    EXPECT_EQ(results().livesHighlight->activeSelf(), c.moreLives);
    EXPECT_EQ(Part("Rank/Bar").activeSelf(), c.barShown);
    EXPECT_FALSE(results().countSound->isPlaying());
  }
}

TEST_F(LevelResultsTest, TheCountTakesAsLongAtEveryFrameRate) {
  const float rates[] = {30, 60, 144};
  float seconds[std::size(rates)] = {};
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    StartWithSave("{}");
    Finish(kFlawless);
    PassTheReveal();
    // Adds up game time frame by frame; the limit of 8 seconds ends the loop if the count never
    // arrives.
    for (; results().shownScore < TotalScore() && seconds[i] < 8; seconds[i] += 1 / rates[i]) {
      Step(1 / rates[i]);
    }
  }
  EXPECT_NEAR(seconds[1], 1.0f + 150.0f / 300, 0.1f) << "a second's wait, then 300 points a second";
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    // The end is noticed on a whole frame, so the tolerance is one and a half frames, 0.05 s at 30
    // fps.
    EXPECT_NEAR(seconds[i], seconds[1], 1.5f / rates[i]) << rates[i] << " fps";
  }
}

// A player counts on as many attempts at the next garden as the rank shows lives.
TEST_F(LevelResultsTest, TheNextGardenIsLostOnTheCatchThatTheRanksLivesForetell) {
  for (const int scoreBefore : {0, 1100}) {
    SCOPED_TRACE(scoreBefore);
    StartWithSave(Format(R"({{"totalScore": {}}})", scoreBefore));
    Finish(kFlawless);
    PassTheReveal();
    ASSERT_TRUE(RunUntil([] { return results().shownScore == TotalScore(); }, 8));
    const std::string& shown = TextOf("Rank/Lives/Value");
    int lives = 0;
    // Reads the number after the last space. If there is none, rfind() + 1 wraps to 0 and the
    // whole text is read. A text without a number leaves lives at 0, which the next check catches.
    std::from_chars(shown.data() + shown.rfind(' ') + 1, shown.data() + shown.size(), lives);
    ASSERT_GT(lives, 1) << shown;

    StartLevel("P.");
    int catches = 0;
    // Allows one catch more than the lives shown, so a game that ends too late fails the
    // comparison below instead of looping for ever.
    while (!Find("Level/Lost").activeSelf() && catches <= lives) {
      Find<DelayedTrigger>("Level/Caught").Fire();
      ++catches;
      ASSERT_TRUE(RunUntil([] { return Find("Level/Greeting").activeSelf(); }, 3));
      // Return is pressed until the greeting has gone, at most four times, so that the next catch
      // happens in play.
      for (int i = 0; i < 4 && Find("Level/Greeting").activeSelf(); ++i) Tap(KeyCode::Return);
    }
    EXPECT_EQ(catches, lives) << shown;
  }
}

TEST_F(LevelResultsTest, EveryDeviceFindsTheWayOnInEitherLanguage) {
  WriteAsset("scenes/onwards.yaml", "objects: [{name: Onwards}]");
  int language = 0;
  for (const Device device : {Device::Mouse, Device::Touch, Device::Keyboard, Device::Pad}) {
    StartWithSave("{}");
    // The languages alternate, so mouse and keyboard get the first, touch and pad the second.
    GameManager::SetLanguage(language++ % 2);
    Finish(kFlawless);
    results().nextScene = "onwards";
    Tap(KeyCode::Escape);
    // Escape must not open the pause menu over the results.
    EXPECT_FALSE(GameManager::Instance->paused);
    PassTheReveal(device);
    EXPECT_EQ(CutOffTexts(), std::vector<std::string>{});
    Choose(Part("Ways/Next"), device);
    EXPECT_TRUE(RunUntil([] { return SceneManager::activeSceneName() == "onwards"; }, 2));
  }
}

}  // namespace
}  // namespace hedgelight
