/*
 * Puts one line of a localized text into the Text widget on the same object. `Refresh` does the
 * work, whether it comes from enabling, from `SetLine` or from `RefreshAll`, and `LineForPlatform`
 * picks the line number.
 */
#include "core/language/localized_text_line.h"

#include "core/language/localization_table.h"
#include "core/local_mode.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void LocalizedTextLine::Describe(TypeInfo<LocalizedTextLine>& type) {
  type.Field("line", &LocalizedTextLine::line)
      .Field("consoleLine", &LocalizedTextLine::consoleLine)
      .Field("key", &LocalizedTextLine::key)
      .Hook("Refresh", &LocalizedTextLine::Refresh)
      .Hook("SetLine", &LocalizedTextLine::SetLine)
      .Hook("RefreshAll", &LocalizedTextLine::RefreshAll);
}

void LocalizedTextLine::Refresh() {
  const Ref<Text> widget = GetComponent<Text>();
  if (!widget) return;
  // Taken before `SetText` replaces the key with its translation, and kept for later refreshes.
  if (key.empty()) key = widget->text();

  const int shown = LineForPlatform();
  const std::vector<std::string>& lines = LocalizationTable::GetLines(key);
  // Also catches a missing key, whose list is empty. The widget then keeps its text.
  if (shown < 0 || shown >= std::ssize(lines)) {
    return Log::Error("{}: the text {} has no line {}", path(), key, shown);
  }
  widget->SetText(lines[shown]);
}

// Changes only `line`, so where `consoleLine` takes its place the same line stays on show.
void LocalizedTextLine::SetLine(int newLine) {
  line = newLine;
  Refresh();
}

int LocalizedTextLine::RefreshAll() {
  const std::vector<Ref<LocalizedTextLine>> labels = FindObjectsOfType<LocalizedTextLine>();
  Log::Info("Refreshing {} labels", labels.size());
  for (const Ref<LocalizedTextLine>& label : labels) {
    // Disabled labels are left out, since `OnEnable` refreshes them later.
    if (label->enabled()) label->Refresh();
  }
  return static_cast<int>(labels.size());
}

int LocalizedTextLine::LineForPlatform() const {
  if (IsLocalMode()) return line;
  if (consoleLine != 0) return consoleLine;
  Log::Info("The text {} has no line of its own for consoles", key);
  return line;
}

}  // namespace hedgelight
