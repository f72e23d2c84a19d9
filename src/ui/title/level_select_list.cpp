/*
 * Shows one entry per level, opened by its cleared flag, and the preview and best record of the
 * selected one. OnEnable refreshes the labels and buttons from the save. Select moves the marker
 * and remembers the index in selectedIndex_, from which Play later takes the scene to load; before
 * the first Select that is entry 0.
 */
#include "ui/title/level_select_list.h"

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_arrays.h"
#include "core/scenes/scene_loader.h"
#include "engine/graphics/sprite.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"
#include "ui/results/level_records.h"
#include "ui/results/level_results.h"

namespace hedgelight {

void LevelSelectEntry::Describe(TypeInfo<LevelSelectEntry>& type) {
  type.Required("label", &LevelSelectEntry::label)
      .Field("button", &LevelSelectEntry::button)
      .Field("unlockedDecoration", &LevelSelectEntry::unlockedDecoration)
      .Required("preview", &LevelSelectEntry::preview)
      .Required("selectionMarker", &LevelSelectEntry::selectionMarker)
      .Required("sceneName", &LevelSelectEntry::sceneName);
}

void LevelSelectList::Describe(TypeInfo<LevelSelectList>& type) {
  type.Required("entries", &LevelSelectList::entries)
      .Required("infoText", &LevelSelectList::infoText)
      .Required("gradePictures", &LevelSelectList::gradePictures)
      .Required("gradeImage", &LevelSelectList::gradeImage)
      .Required("previewImage", &LevelSelectList::previewImage)
      .Required("sceneLoader", &LevelSelectList::sceneLoader)
      .Hook("Select", &LevelSelectList::Select)
      .Hook("Play", &LevelSelectList::Play);
}

void LevelSelectList::OnEnable() {
  const int count = static_cast<int>(entries.size());
  // Runs before the loop, so that the save has a flag for each entry when ShowEntry asks for it.
  GameManager::EditSave(
      [count](const JsonNode& save) { PaddedArray(save, SaveKey::kLevelsCleared, count); });
  for (int level = 0; level < count; ++level) ShowEntry(level);
}

void LevelSelectList::ShowEntry(int level) {
  const LevelSelectEntry& entry = entries[level];
  const bool unlocked = IsLevelCleared(level);
  entry.label->SetText(unlocked ? LevelName(level) : LocalizationTable::GetLine("levels.locked"));
  if (entry.button) entry.button->interactable = unlocked;
  if (entry.unlockedDecoration) entry.unlockedDecoration->SetActive(unlocked);
}

void LevelSelectList::Select(int index) {
  const LevelSelectEntry& entry = At(entries, index);
  // Must come before ShowRecord, which reads the record of this level.
  LevelResults::EnsureRecords(index);
  // The old marker goes off before the new one comes on. In the opposite order, selecting the same
  // entry twice would leave it unmarked.
  At(entries, selectedIndex_).selectionMarker->SetActive(false);
  selectedIndex_ = index;
  entry.selectionMarker->SetActive(true);
  previewImage->sprite = entry.preview;
  ShowRecord(index);
}

void LevelSelectList::ShowRecord(int level) {
  const JsonView record = BestRecord(level);
  const auto stat = [&record](RecordKey::Name key) { return record[key].AsInt(); };
  std::string time;
  AppendRunTime(time, record[RecordKey::kTime].AsFloat());
  const int percent = stat(RecordKey::kPercent);
  const int points = stat(RecordKey::kPoints);

  // The last value is the sum of percent and points: 80 and 1200 give 1280. Percent is widened to
  // 64 bits first, so the addition cannot overflow an int.
  infoText->SetText(LocalizationTable::FormatLine(
      "levels.info", time, points, stat(RecordKey::kTargetsFound), stat(RecordKey::kSecrets),
      stat(RecordKey::kMisses), stat(RecordKey::kStreak), std::int64_t{percent} + points));
  // The grade follows from percent alone; points have no part in it. The index counts from the
  // best grade, so the order of the pictures matters.
  gradeImage->sprite = At(gradePictures, GradeIndex(percent));
}

void LevelSelectList::Play() { sceneLoader->Load(At(entries, selectedIndex_).sceneName); }

}  // namespace hedgelight
