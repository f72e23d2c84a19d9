#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Graphic;
class Image;
class Sprite;
class Text;

/// One level's line on the results board. The highlight and the stars are lit by turning white.
class ResultsBoardRow : public Component {
 public:
  Ref<Text> nameText;
  Ref<Image> gradeImage;
  Ref<Graphic> highlight;
  std::vector<Ref<Graphic>> stars;

  /// Hides all but the last `count` stars, and forgets them.
  void KeepStars(int count);
  void LightStars(int count);

  static void Describe(TypeInfo<ResultsBoardRow>& type);
};

/// The best grade and the secrets of every cleared level, with the totals. Its rows are those below
/// it, in the order of their names.
class ResultsBoard : public Component {
 public:
  static constexpr int kLevelCount = 12;

  Ref<Text> missesTotalText;
  Ref<Text> totalScoreText;
  std::vector<Asset<Sprite>> gradePictures;  ///< The best grade first.
  std::vector<int> secretsPerLevel = std::vector<int>(kLevelCount, 3);

  /// Once only.
  void Build();
  /// Hides the row of a level that is not cleared. Any other adds to the misses total.
  void Refresh(ResultsBoardRow& row, int level);

  static void Describe(TypeInfo<ResultsBoard>& type);

  /// The language may have changed since the board was built.
  void OnEnable() override { NameRows(); }
  void Start() override { Build(); }

 private:
  void NameRows();
  void ShowTotals();

  std::vector<Ref<ResultsBoardRow>> rows_;
  std::int64_t missesSum_ = 0;
};

}  // namespace hedgelight
