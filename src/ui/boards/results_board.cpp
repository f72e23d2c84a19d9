/*
 * Fills the board from the save in one pass: each row is named, cut down to its level's number of
 * stars, and then either hidden or lit from the best record. The misses are summed along the way,
 * so the totals come last. A later enable only renames the rows.
 */
#include "ui/boards/results_board.h"

#include "core/game_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/helpers/screen_entries.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

constexpr char kNoScore[] = "-";

}  // namespace

void ResultsBoardRow::Describe(TypeInfo<ResultsBoardRow>& type) {
  type.Required("nameText", &ResultsBoardRow::nameText)
      .Required("gradeImage", &ResultsBoardRow::gradeImage)
      .Required("highlight", &ResultsBoardRow::highlight)
      .Required("stars", &ResultsBoardRow::stars);
}

void ResultsBoardRow::KeepStars(int count) {
  // The stars left move to the front of the list: keeping 3 of 5 hides the first two, and
  // `LightStars(2)` then lights what were the third and fourth. The check for an empty list also
  // stops a negative count.
  while (!stars.empty() && std::ssize(stars) > count) {
    stars.front()->gameObject().SetActive(false);
    stars.erase(stars.begin());
  }
}

void ResultsBoardRow::LightStars(int count) {
  for (int i = 0; i < count && i < std::ssize(stars); ++i) stars[i]->color = Color::white;
}

void ResultsBoard::Describe(TypeInfo<ResultsBoard>& type) {
  type.Required("missesTotalText", &ResultsBoard::missesTotalText)
      .Required("totalScoreText", &ResultsBoard::totalScoreText)
      .Required("gradePictures", &ResultsBoard::gradePictures)
      .Field("secretsPerLevel", &ResultsBoard::secretsPerLevel);
}

void ResultsBoard::Build() {
  rows_ = EntriesByName<ResultsBoardRow>(gameObject(), /*includeInactive=*/true);
  // The finale has no highlight.
  At(rows_, kLevelCount - 1)->highlight->gameObject().SetActive(false);
  NameRows();
  for (int level = 0; level < std::ssize(rows_); ++level) {
    // Must come before `Refresh`, which lights stars by their place among those kept.
    rows_[level]->KeepStars(At(secretsPerLevel, level));
    Refresh(*rows_[level], level);
  }
  ShowTotals();
}

void ResultsBoard::NameRows() {
  // Before `Build` has run there are no rows, so an enable that comes first does nothing here.
  for (int level = 0; level < std::ssize(rows_); ++level) {
    rows_[level]->nameText->SetText(LevelName(level));
  }
}

void ResultsBoard::Refresh(ResultsBoardRow& row, int level) {
  const JsonView save = GameManager::ReadSave();
  const JsonView cleared = save[SaveKey::kLevelsCleared][level];
  if (cleared.IsNothing() || JsonNode::AreEqual(cleared, 0))
    return row.gameObject().SetActive(false);

  const JsonView record = BestRecord(level);
  // Adds to a running sum that is never reset, so refreshing a row again would count its misses
  // twice.
  missesSum_ += record[RecordKey::kMisses].AsInt();
  row.gradeImage->sprite = At(gradePictures, GradeIndex(record[RecordKey::kPercent].AsInt()));
  row.LightStars(record[RecordKey::kSecrets].AsInt());
  if (save[SaveKey::kHighlights][level].AsInt() > 0) row.highlight->color = Color::white;
}

void ResultsBoard::ShowTotals() {
  const JsonView score = GameManager::ReadSave()[SaveKey::kTotalScore];
  totalScoreText->SetText(score.CountsAsNull() ? kNoScore : PrintNumber(score.AsInt()));
  missesTotalText->SetText(PrintNumber(missesSum_));
}

}  // namespace hedgelight
