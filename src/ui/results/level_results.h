#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "ui/results/level_records.h"

namespace hedgelight {

class Animation;
class AudioSource;
class Image;
class ResultRow;
class Sprite;
class Text;

/// The screen at the end of a level. On starting it grades the run, enters it into the save and
/// saves; then it reveals the numbers, and after a first clear counts the score up through the
/// ranks.
class LevelResults : public Component {
 public:
  Ref<Animation> reveal;
  Ref<ResultRow> timeRow, pickupsRow, targetsRow, secretsRow, missesRow, streakRow;
  int percentage = 0;  ///< The graded points are added to it.
  Ref<Text> levelScoreText;
  std::vector<Asset<Sprite>> gradePictures;  ///< By grade index.
  Ref<Image> gradeImage;
  Ref<Component> perfectRun;  ///< Disabled unless the level is complete.

  int shownScore = 0;  ///< The count starts here.
  Ref<AudioSource> countSound;
  Ref<GameObject> rankPanel;
  Ref<Image> rankFill;  ///< Its parent is hidden at the last rank.
  Ref<Text> rankText, scoreText, livesText, budgetText;
  Ref<GameObject> rankUpEffect;
  Ref<GameObject> livesHighlight;
  Event<> onContinue;  ///< Takes the place of the count for a level that was cleared before.

  std::string nextScene;
  Event<std::string> onGoOn;

  /// Hurries the reveal while it plays. After that, each call starts a count or fires `onContinue`.
  void Continue();
  /// Hands `nextScene` to `onGoOn`.
  void GoOn() { onGoOn.Invoke(nextScene); }

  /// Makes the save text hold both records of every level up to this one. Writes no file.
  static void EnsureRecords(int level);
  /// Targets and secrets are found by being hidden.
  static int CountInactive(const std::vector<Ref<GameObject>>& objects);

  void Evaluate();
  void ComputePercentage();
  void RefreshTexts();
  Coroutine RankProgress() { return StartCoroutine(RankProgressRoutine()); }

  static void Describe(TypeInfo<LevelResults>& type);

  void Start() override;
  void Update() override { RefreshTexts(); }

  RunStats run;
  int targetCount = 0;
  int secretCount = 0;
  int rankIndex = 0;  ///< Before this run's score.
  bool clearedBefore = false;

 private:
  Routine RankProgressRoutine();
  /// Counts one step on, and returns the rank that the count has reached.
  int CountStep(int target, int rank, int lastRank);
  void ShowRank(int rank);
  void CelebrateRank(int rank);
  void ShowScore();
};

}  // namespace hedgelight
