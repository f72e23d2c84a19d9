// How the game manager's save text comes from the disk and goes back.

#include <cmath>

#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/local_mode.h"
#include "core/running_level.h"
#include "core/save/save_block.h"
#include "core/save/save_file.h"
#include "core/save/save_indicator.h"
#include "engine/host/log.h"
#include "engine/widgets/text.h"
#include "platform/services/save_storage_service.h"

namespace hedgelight {
namespace {

constexpr std::string_view kLoadedText = "save.loaded";
constexpr std::string_view kDamagedText = "save.damaged";
constexpr std::string_view kUnreadableText = "save.unreadable";
constexpr std::string_view kSavedText = "save.saved";
constexpr std::string_view kFailedText = "save.failed";

// The counter is zeroed in the same step that adds it, so a second save adds nothing twice. A
// total of 40 with 3 unsaved becomes 43, and the counter 0.
void MoveIntoTotal(int& unsaved, const JsonNode& save, std::string_view totalKey) {
  save.Set(totalKey, JsonNode::ToDouble(save[totalKey]) + std::exchange(unsaved, 0));
}

// Needs a running level; SaveGame checks for one before passing this to EditSave.
void MergeRunningTotals(const JsonNode& save) {
  MoveIntoTotal(RunningLevel::Current->unsavedPickups, save, SaveKey::kTotalPickups);
  MoveIntoTotal(RunningLevel::Current->unsavedAttempts, save, SaveKey::kTotalAttempts);
}

/// A language index that is not a finite number is as good as none, which reads 0.
int StoredLanguage(const JsonView& save) {
  const JsonView index = save[SaveKey::kLanguage];
  return std::isfinite(index.AsDouble()) ? index.AsInt() : 0;
}

}  // namespace

JsonView GameManager::ReadSave() { return Instance->saveCache_.Read(Instance->saveText); }

JsonNode GameManager::ParseSave() { return Json::Parse(Instance->saveText.text()); }

void GameManager::StoreSave(const JsonView& save) { Instance->saveText = save.ToString(); }

void GameManager::UseAlternateSaveText() { Instance->saveText = alternateSave->text; }

// Both routes end in AdoptSave. The desktop file is read and adopted within this call, while
// platform storage answers later through OnStorageRead, with the status line blank in the
// meantime.
void GameManager::LoadGame() {
  if (IsLocalMode()) return Instance->AdoptSave(SaveFile::Load());
  Log::Info("Asking the platform's storage for the save");
  SaveBlock::BeginRead();
  Instance->ShowStatus({});
}

void GameManager::OnStorageRead(const StorageOperation& read) {
  Log::Info("The storage read has finished; it succeeded: {}", read.Success);
  AdoptSave(SaveBlock::FinishRead(read));
}

// The text must be in place before the volumes and the language are applied, since both are read
// back out of it.
void GameManager::AdoptSave(LoadedSave save) {
  using enum LoadedSave::Outcome;
  // Whatever else happened, play starts from the default save, and the outcome decides the message
  // and whether writing is allowed.
  saveText = save.outcome == Loaded ? std::move(save.text) : defaultSave->text;
  // Blocks writing on both routes while the stored save could not be read or moved. A later
  // adoption with another outcome lifts the block.
  keepStoredSave_ = save.outcome == Unreadable;
  ApplyStoredVolumes();

  switch (save.outcome) {
    case Loaded:
      Log::Info("Loaded the save");
      // An index outside the language list is logged and the current language stays.
      if (IsLocalMode()) SelectLanguage(StoredLanguage(ReadSave()));
      return ShowStatus(kLoadedText);
    case Missing:
      Log::Info("There is no save yet; starting from {}", saveText.text());
      return ShowStatus({});
    case SetAside:
      Log::Error("The save is damaged and has been set aside; starting from the default save");
      return ShowStatus(kDamagedText);
    case Unreadable:
      Log::Error("The save can be neither used nor set aside; nothing will be written over it");
      return ShowStatus(kUnreadableText);
  }
}

void GameManager::SaveGame() {
  GameManager& manager = *Instance;
  // Merged before the text is handed on, so that the written save includes the running level's
  // counts.
  if (RunningLevel::Current) EditSave(MergeRunningTotals);

  // The text is empty until the stored save has been read.
  if (manager.keepStoredSave_ || manager.saveText.empty()) return manager.ReportWrite(false);
  if (IsLocalMode()) return manager.ReportWrite(SaveFile::Write(manager.saveText.text()));
  Log::Info("Handing the save to the platform's storage");
  // One slot holds the newest text. If two saves are made while the storage is busy, the second
  // replaces the first and a single write follows.
  manager.unwrittenText_ = manager.saveText.text();
  manager.WriteToStorageWhenFree();
}

// Runs when a save is queued and again after a write finishes, so text that found the storage busy
// gets another chance.
void GameManager::WriteToStorageWhenFree() {
  if (!unwrittenText_ || SaveBlock::IsStorageBusy()) return;
  // The slot is emptied before the write begins, leaving it free for a save made while that write
  // is under way.
  const std::string text = *std::exchange(unwrittenText_, std::nullopt);
  // Tested again although SaveGame has done so, because another save may have been adopted while
  // the text waited.
  if (keepStoredSave_) return ReportWrite(false);
  SaveBlock::BeginWrite(text);
}

// The finished write is reported before the next begins, so the messages keep the order of the
// writes.
void GameManager::OnStorageWrite(const StorageOperation& write) {
  Log::Info("The storage write has finished: {}", write.Describe());
  ReportWrite(write.Success);
  WriteToStorageWhenFree();
}

// The saving sign appears for successful desktop writes, and a scene without one is accepted.
void GameManager::ReportWrite(bool succeeded) {
  if (!succeeded) Log::Error("The save could not be written");
  ShowStatus(succeeded ? kSavedText : kFailedText);
  if (succeeded && IsLocalMode() && SaveIndicator::Instance) SaveIndicator::Instance->Show();
}

// An empty key blanks the line without a lookup in the language table.
void GameManager::ShowStatus(std::string_view textKey) {
  statusText->SetText(textKey.empty() ? std::string_view() : LocalizationTable::GetLine(textKey));
  // The widget hides itself a while after it is shown, and each message gets the whole while.
  statusText->gameObject().Restart();
}

}  // namespace hedgelight
