/*
 * Grades a finished run, saves it and then presents it. Start copies the figures from LevelRun,
 * and Evaluate turns them into a percentage, a grade and a level score and writes them to the save
 * right away, so the animations that follow only show what is already stored. Continue moves the
 * player along: it hurries the reveal, then either leaves or, after a first clear, goes on to the
 * rank progress. There the shown score counts up to the saved total and raises the rank on the
 * way.
 */
#include "ui/results/level_results.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_arrays.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/level/level_run.h"
#include "ui/helpers/rank_line.h"
#include "ui/results/result_row.h"

namespace hedgelight {
namespace {

// The number of failed thresholds picks the points, so a list of points needs one entry more than
// this, from none failed to all failed.
constexpr int kThresholdCount = 3;
constexpr float kHurriedSpeed = 8.0f;
constexpr float kCountDelaySeconds = 1.0f;
// With 3 points a step this makes about 300 points a second.
constexpr double kCountStepSeconds = 0.01;  // Real seconds.
constexpr int kScorePerStep = 3;

enum class Limit { AtMost, AtLeast };

/// Allows for rounding, so that a hundred frames of 0.01 s take a hundred steps.
bool IsDue(double realTime) { return Time::unscaledTimeAsDouble() + 1e-6 >= realTime; }

/// A statistic and the keys that grade it in a level's entry of the level table.
struct GradedStat {
  std::string_view thresholdsKey;
  std::string_view pointsKey;
  Limit limit;
  float value;
  ResultRow& row;
};

JsonView LevelEntry() {
  const LevelRun& level = *LevelRun::Instance;
  // Parses the whole table on each call, so a caller should keep the entry if it needs several
  // values.
  const JsonView table = Json::Parse(level.levelTable->text);
  return table["levels"][level.levelIndex];
}

// A value right on the bound passes. With time thresholds of 60, 90 and 120, a run of 100 seconds
// fails two and so earns the third entry of the points.
int CountFailedThresholds(const GradedStat& stat, const JsonView& entry) {
  int failed = 0;
  for (int n = 0; n < kThresholdCount; ++n) {
    const JsonView threshold = entry[stat.thresholdsKey][n];
    // A threshold the table leaves out does not count as failed.
    if (!threshold.AsBool()) {
      Log::Info("The level has no {} threshold {}", stat.thresholdsKey, n);
      continue;
    }
    const float bound = threshold.AsFloat();
    if (stat.limit == Limit::AtMost ? stat.value <= bound : stat.value >= bound) continue;
    Log::Info("{} of {} fails threshold {}, {}", stat.thresholdsKey, stat.value, n, bound);
    ++failed;
  }
  return failed;
}

void FlagFoundSecrets(const JsonNode& save) {
  const JsonView ids = LevelEntry()["secretIds"];
  int position = 0;
  for (const Ref<GameObject>& secret : LevelRun::Instance->secrets) {
    // The ids must be listed in the order of the level's secrets. The flag goes by id, not by
    // position in the level.
    const int id = ids[position++].AsInt();
    Log::Info("{} is secret {}", secret->name, id);
    const JsonNode flags = PaddedArray(save, SaveKey::kSecretFlags, id + 1);
    // Flags are only ever set here, so a secret found on an earlier run stays found when this one
    // misses it.
    if (!secret->activeSelf()) flags.Set(id, 1);
  }
}

int RankValue(int rank, std::string_view key) { return GameManager::Ranks()[rank][key].AsInt(); }

}  // namespace

void LevelResults::Describe(TypeInfo<LevelResults>& type) {
  type.Required("reveal", &LevelResults::reveal)
      .Required("timeRow", &LevelResults::timeRow)
      .Required("pickupsRow", &LevelResults::pickupsRow)
      .Required("targetsRow", &LevelResults::targetsRow)
      .Required("secretsRow", &LevelResults::secretsRow)
      .Required("missesRow", &LevelResults::missesRow)
      .Required("streakRow", &LevelResults::streakRow)
      .Field("percentage", &LevelResults::percentage)
      .Required("levelScoreText", &LevelResults::levelScoreText)
      .Required("gradePictures", &LevelResults::gradePictures)
      .Required("gradeImage", &LevelResults::gradeImage)
      .Required("perfectRun", &LevelResults::perfectRun)
      .Field("shownScore", &LevelResults::shownScore)
      .Required("countSound", &LevelResults::countSound)
      .Required("rankPanel", &LevelResults::rankPanel)
      .Required("rankFill", &LevelResults::rankFill)
      .Required("rankText", &LevelResults::rankText)
      .Required("scoreText", &LevelResults::scoreText)
      .Required("livesText", &LevelResults::livesText)
      .Required("budgetText", &LevelResults::budgetText)
      .Required("rankUpEffect", &LevelResults::rankUpEffect)
      .Required("livesHighlight", &LevelResults::livesHighlight)
      .Field("onContinue", &LevelResults::onContinue)
      .Field("nextScene", &LevelResults::nextScene)
      .Field("onGoOn", &LevelResults::onGoOn)
      .Hook("Continue", &LevelResults::Continue)
      .Hook("GoOn", &LevelResults::GoOn);
}

void LevelResults::Start() {
  const LevelRun& level = *LevelRun::Instance;
  // The percentage is still open here. Evaluate fills it in once the stats are graded.
  run = {.time = level.elapsed,
         .pickups = level.pickups,
         .targetsFound = CountInactive(level.targets),
         .secretsFound = CountInactive(level.secrets),
         .misses = level.misses,
         .bestStreak = level.bestStreak};
  targetCount = static_cast<int>(level.targets.size());
  secretCount = static_cast<int>(level.secrets.size());
  Evaluate();
}

int LevelResults::CountInactive(const std::vector<Ref<GameObject>>& objects) {
  // Whatever is inactive counts as found, so hiding a target or secret for another reason would
  // raise the count.
  const auto hidden = [](const Ref<GameObject>& object) { return !object->activeSelf(); };
  return static_cast<int>(std::ranges::count_if(objects, hidden));
}

void LevelResults::EnsureRecords(int level) {
  GameManager::EditSave([level](const JsonNode& save) { PadRecords(save, level); });
  Log::Error("The save with records up to level {}: {}", level,
             GameManager::Instance->saveText.text());
}

void LevelResults::Evaluate() {
  const int level = LevelRun::Instance->levelIndex;
  // RecordRun needs the padded records, so this comes before the edit below.
  EnsureRecords(level);
  // The rank and the earlier clear are read before the edit below changes the save. Read later,
  // the rank could already include this run's score, and each level would look cleared before.
  rankIndex = GameManager::CurrentRankIndex();
  clearedBefore = IsLevelCleared(level);

  ComputePercentage();
  // Has to be set before RecordRun, which stores it with the other stats.
  run.percent = percentage;
  // 90 percent with 35 pickups makes 125.
  const int levelScore = percentage + run.pickups;
  // Only switched off here, so the object has to start out enabled for a perfect run to show it.
  if (percentage < kCompletePercent) perfectRun->SetEnabled(false);
  gradeImage->sprite = At(gradePictures, GradeIndex(percentage));
  levelScoreText->SetText(LocalizationTable::FormatLine("results.level_score", levelScore));

  GameManager::EditSave([&](const JsonNode& save) {
    RecordRun(save, level, run);
    // Only a first clear adds to the total. A replay can improve the records but not the score.
    if (!clearedBefore) {
      save.Set(SaveKey::kTotalScore, save[SaveKey::kTotalScore].AsDouble() + levelScore);
    }
    FlagFoundSecrets(save);
  });
  GameManager::SaveGame();
}

void LevelResults::ComputePercentage() {
  const auto real = [](int count) { return static_cast<float>(count); };
  const GradedStat stats[] = {
      {"time", "timePoints", Limit::AtMost, run.time, *timeRow},
      {"targets", "targetPoints", Limit::AtLeast, real(run.targetsFound), *targetsRow},
      {"secrets", "secretPoints", Limit::AtLeast, real(run.secretsFound), *secretsRow},
      {"misses", "missPoints", Limit::AtMost, real(run.misses), *missesRow},
      {"streak", "streakPoints", Limit::AtLeast, real(run.bestStreak), *streakRow},
  };
  const JsonView entry = LevelEntry();
  for (const GradedStat& stat : stats) {
    const int failed = CountFailedThresholds(stat, entry);
    // Index 0 is for a stat that failed nothing.
    const int points = entry[stat.pointsKey][failed].AsInt();
    Log::Info("{} fails {} thresholds and earns {}", stat.thresholdsKey, failed, points);
    // Adds to what is already there, so a second call would count the points twice.
    percentage += points;
    stat.row.ShowGrade(failed, points);
  }
}

void LevelResults::RefreshTexts() {
  // Shows what Start gathered, so it needs to run after that.
  timeRow->ShowTime(run.time);
  pickupsRow->ShowCount(run.pickups);
  targetsRow->ShowCount(run.targetsFound, targetCount);
  secretsRow->ShowCount(run.secretsFound, secretCount);
  missesRow->ShowCount(run.misses);
  streakRow->ShowCount(run.bestStreak);
}

void LevelResults::Continue() {
  // During the reveal a press only speeds it up, and another press is needed once it has ended. A
  // level cleared before added nothing to the total, so its replay skips the rank progress.
  if (reveal->isPlaying()) {
    for (AnimationState& state : reveal->states()) state.speed = kHurriedSpeed;
  } else if (clearedBefore) {
    onContinue.Invoke();
  } else {
    RankProgress();
  }
}

Routine LevelResults::RankProgressRoutine() {
  // The saved total already includes this run, while rankIndex is still the rank from before it.
  const int target = GameManager::ReadSave()[SaveKey::kTotalScore].AsInt();
  const int lastRank = GameManager::Ranks().Count() - 1;
  int rank = rankIndex;
  ShowRank(rank);
  ShowScore();
  rankPanel->SetActive(true);
  // Real seconds, like the count below, so neither depends on the game's time scale.
  co_await WaitForSecondsRealtime{kCountDelaySeconds};

  countSound->Play();
  // A frame takes as many steps as have fallen due, so that the count keeps one pace at every
  // frame rate.
  double due = Time::unscaledTimeAsDouble();
  while (shownScore < target) {
    // A long frame takes several steps and a short one may take none. The second test ends the
    // loop in the middle of a frame when the target is reached.
    for (; IsDue(due) && shownScore < target; due += kCountStepSeconds) {
      rank = CountStep(target, rank, lastRank);
    }
    co_await WaitForNextFrame{};
  }
  countSound->Stop();
}

int LevelResults::CountStep(int target, int rank, int lastRank) {
  // The last step is cut short so that the count lands on the target. From 0 to 125, 41 steps
  // reach 123 and the last adds 2.
  shownScore += std::min(kScorePerStep, target - shownScore);
  ShowScore();
  // The last rank has no next threshold to fill up to, so the bar is hidden and only the score
  // goes on counting.
  if (rank >= lastRank) {
    rankFill->transform().parent()->gameObject().SetActive(false);
    return rank;
  }
  const int threshold = RankValue(rank, RankKey::kScore);
  // The bar measures from 0 and not from the previous rank's threshold, so 50 of 200 fills a
  // quarter.
  rankFill->SetFillAmount(static_cast<float>(shownScore) / static_cast<float>(threshold));
  // A step raises the rank by one at most. The caller passes the returned rank into the next step.
  if (shownScore >= threshold) CelebrateRank(++rank);
  return rank;
}

void LevelResults::ShowRank(int rank) {
  rankText->SetText(RankLine(rank));
  livesText->SetText(Format("× {}", RankValue(rank, RankKey::kLives)));
  budgetText->SetText(Format("× {}", RankValue(rank, RankKey::kUpgradePoints)));
}

void LevelResults::CelebrateRank(int rank) {
  ShowRank(rank);
  rankUpEffect->Restart();
  // Switched off first, so that the highlight of an earlier rank goes out when this one leaves the
  // lives unchanged.
  livesHighlight->SetActive(false);
  // Looks one rank back, so the rank passed in must be at least 1. CountStep ensures this by
  // raising it before the call.
  if (RankValue(rank, RankKey::kLives) != RankValue(rank - 1, RankKey::kLives)) {
    livesHighlight->SetActive(true);
  }
}

void LevelResults::ShowScore() {
  scoreText->SetText(LocalizationTable::FormatLine("results.score", shownScore));
}

}  // namespace hedgelight
