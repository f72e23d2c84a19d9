/*
 * Fills the texts of one statistic's row, scaling time and count by the animated reveal, while
 * grade and points are written as given.
 */
#include "ui/results/result_row.h"

#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

constexpr std::string_view kGradeLabels[] = {"A", "B", "C", "D"};

}  // namespace

// A row may lack the grade and points texts, and ShowGrade must not be called on such a row.
void ResultRow::Describe(TypeInfo<ResultRow>& type) {
  type.Required("valueText", &ResultRow::valueText)
      .Field("gradeText", &ResultRow::gradeText)
      .Field("pointsText", &ResultRow::pointsText)
      .Field("reveal", &ResultRow::reveal);
}

void ResultRow::ShowTime(float seconds) {
  buffer_.clear();
  AppendRunTime(buffer_, seconds * Mathf::Clamp01(reveal));
  valueText->SetText(buffer_);
}

// Rounds down, so the full count appears only at reveal 1: 7 at 0.5 is 3.5 and shows 3. `outOf` is
// never scaled.
void ResultRow::ShowCount(int count, std::optional<int> outOf) {
  const int shown = Mathf::FloorToInt(static_cast<float>(count) * Mathf::Clamp01(reveal));
  buffer_.clear();
  AppendFormatted(buffer_, "{}", {shown});
  if (outOf) AppendFormatted(buffer_, " / {}", {*outOf});
  valueText->SetText(buffer_);
}

void ResultRow::ShowGrade(int failed, int points) {
  gradeText->SetText(kGradeLabels[failed]);
  if (points > 0) pointsText->SetText(Format("+{}", points));
}

}  // namespace hedgelight
