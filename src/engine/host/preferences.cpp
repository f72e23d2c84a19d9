/*
 * Reads a text file of whole numbers into a map once, answers from that map, and writes the whole
 * map back on request. Changes reach the disk only through `Save`, which does nothing until
 * `SetInt` has added or altered a value.
 */
#include "engine/host/preferences.h"

#include <sstream>

#include "engine/host/files.h"
#include "engine/host/log.h"

namespace hedgelight {

Preferences::Preferences(std::string path) : path_(std::move(path)) {
  std::istringstream lines(Files::ReadAll(path_).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (const auto value = ParseInt(line.substr(equals + 1))) {
      // `emplace` keeps the entry already there, so the first of two lines with the same name
      // wins.
      values_.emplace(Trim(line.substr(0, equals)), *value);
    }
  }
}

int Preferences::GetInt(const std::string& name, int fallback) {
  const auto found = Get().values_.find(name);
  return found == Get().values_.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& name, int value) {
  const auto [entry, added] = Get().values_.try_emplace(name, value);
  if (added || entry->second != value) Get().unsaved_ = true;
  entry->second = value;
}

bool Preferences::Save() {
  Preferences& self = Get();
  if (!self.unsaved_) return true;
  std::string text;
  for (const auto& [name, value] : self.values_) text += Format("{}={}\n", name, value);
  // After a failed write the flag stays set, so the next call tries again.
  self.unsaved_ = !Files::ReplaceSafely(self.path_, text);
  if (self.unsaved_) Log::Error("Could not save the preferences to {}", self.path_);
  return !self.unsaved_;
}

}  // namespace hedgelight
