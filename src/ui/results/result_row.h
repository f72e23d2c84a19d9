#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// One statistic's line on the results screen.
class ResultRow : public Component {
 public:
  Ref<Text> valueText;
  Ref<Text> gradeText;   ///< Optional in a row that is not graded, like the next.
  Ref<Text> pointsText;  ///< Keeps its text when no points were earned.
  float reveal = 0.0f;   ///< The share of the value that shows, 0 to 1. The reveal animates it.

  void ShowTime(float seconds);
  void ShowCount(int count, std::optional<int> outOf = std::nullopt);
  /// `failed` is the number of thresholds missed, 0 to 3.
  void ShowGrade(int failed, int points);

  static void Describe(TypeInfo<ResultRow>& type);

 private:
  std::string buffer_;
};

}  // namespace hedgelight
