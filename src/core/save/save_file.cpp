/*
 * Converts the save between plain text and its reversed Base64 form on disk. Load decodes the file
 * and checks the document, renaming a file that fails either step, and Write encodes before
 * replacing the file.
 */
#include "core/save/save_file.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/host/base64.h"
#include "engine/host/files.h"
#include "engine/host/utf8.h"

namespace hedgelight {

std::string SaveFile::path() { return Application::persistentDataPath() + "/save.dat"; }

// The text "{}" is reversed to "}{" and stored as "fXs=".
std::string SaveFile::Encode(std::string_view text) {
  return Base64::Encode(std::string(text.rbegin(), text.rend()));
}

std::optional<std::string> SaveFile::Decode(std::string_view contents) {
  // A byte order mark is not part of the Base64 alphabet, so it is dropped first.
  std::optional<std::string> text = Base64::Decode(Utf8::WithoutByteOrderMark(contents));
  if (text) std::reverse(text->begin(), text->end());
  return text;
}

LoadedSave SaveFile::Load() {
  using enum LoadedSave::Outcome;
  if (!Files::Exists(path())) return {Missing};
  const std::optional<std::string> contents = Files::ReadAll(path());
  // The file was found above, so a failed read must not pass for a missing save.
  if (!contents) return {Unreadable};

  std::optional<std::string> text = Decode(*contents);
  if (text && IsSaveDocument(*text)) return {Loaded, std::move(*text)};
  // If the rename fails, the outcome stops the game manager from writing over the file.
  const bool moved = Files::Rename(path(), NameForDamagedSave(path(), Files::Exists));
  return {moved ? SetAside : Unreadable};
}

bool SaveFile::Write(std::string_view text) { return Files::ReplaceSafely(path(), Encode(text)); }

}  // namespace hedgelight
