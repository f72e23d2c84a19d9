/*
 * Answers the Steam calls from two text files held as maps. Init loads both, and requests then
 * read or change the maps, while their answers wait in pendingCallbacks_ until
 * SteamAPI_RunCallbacks raises them. A new achievement enters values_ at once but reaches the file
 * only through StoreStats. Shutdown empties the maps, so lookups find nothing while the service is
 * stopped.
 */
#include "steam/local_steam_api.h"

#include <algorithm>
#include <utility>

#include "engine/host/application.h"
#include "engine/host/files.h"
#include "engine/host/format.h"

namespace hedgelight {
namespace {

constexpr int kWarningSeverity = 1;

/// Removes everything up to the next `separator` from `text`, and returns it trimmed.
std::string_view TakeUntil(char separator, std::string_view& text) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Drops the separator too. Without one, the whole text is taken: "abc" asks for 3 + 1
  // characters, and the limit cuts that to 3.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return Trim(taken);
}

}  // namespace

std::string LocalSteamApi::CataloguePath() {
  return Application::streamingAssetsPath() + "/achievements/steam_catalogue.txt";
}

std::string LocalSteamApi::UserFilePath() {
  return Application::persistentDataPath() + "/achievements.txt";
}

bool LocalSteamApi::SteamAPI_Init() {
  // Clears what an earlier run loaded. The warning hook goes too, so it must be set after Init.
  SteamAPI_Shutdown();
  const auto catalogue = Files::ReadAll(CataloguePath());
  const auto values = Files::Exists(UserFilePath()) ? Files::ReadAll(UserFilePath()) : "";
  if (!catalogue || !values) return false;

  ReadCatalogue(*catalogue);
  ReadValues(*values);
  running_ = true;
  return true;
}

// Empties the queue before running it, since a handler that makes a request would otherwise grow
// the vector under the loop.
void LocalSteamApi::SteamAPI_RunCallbacks() {
  // What a handler asks for is answered by the next call.
  for (const auto& deliver : std::exchange(pendingCallbacks_, {})) deliver();
}

void LocalSteamApi::SteamAPI_Shutdown() {
  running_ = false;
  catalogue_.clear();
  values_.clear();
  unstored_.clear();
  pendingCallbacks_.clear();
  warningHook_ = nullptr;
}

bool LocalSteamApi::RequestCurrentStats() {
  if (!running_) return false;
  pendingCallbacks_.push_back([this] { statsReceived.Emit({kGameId, SteamResult::Ok}); });
  return true;
}

std::optional<bool> LocalSteamApi::GetAchievement(std::string_view name) const {
  if (!catalogue_.contains(name)) return std::nullopt;
  return GetStat(name).value_or(0) != 0;
}

bool LocalSteamApi::SetAchievement(std::string_view name) {
  const std::optional<bool> achieved = GetAchievement(name);
  if (!achieved.has_value()) {
    Warn(Format("There is no achievement called {}", name));
    return false;
  }
  // GetAchievement sees the new value at once, so a second call before the store adds no duplicate
  // to unstored_.
  if (!*achieved) values_[unstored_.emplace_back(name)] = 1;
  return true;
}

bool LocalSteamApi::StoreStats() {
  if (!running_) return false;
  // With nothing new the file is left alone, yet the request is still answered. A failed write
  // keeps the names for the next attempt.
  if (!unstored_.empty() && !WriteValues()) {
    Warn("Cannot write " + UserFilePath());
    return false;
  }
  // The names are taken out now, so an achievement earned before this callback runs belongs to the
  // next store.
  pendingCallbacks_.push_back([this, stored = std::exchange(unstored_, {})] {
    statsStored.Emit({kGameId, SteamResult::Ok});
    for (const std::string& name : stored) achievementStored.Emit({kGameId, name});
  });
  return true;
}

std::string LocalSteamApi::GetAchievementDisplayAttribute(std::string_view name,
                                                          std::string_view attribute) const {
  const auto found = catalogue_.find(name);
  if (found == catalogue_.end()) return {};
  if (attribute == kNameAttribute) return found->second.title;
  return attribute == kDescriptionAttribute ? found->second.description : "";
}

std::optional<std::int32_t> LocalSteamApi::GetStat(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void LocalSteamApi::ReadCatalogue(std::string_view text) {
  while (!text.empty()) {
    std::string_view line = TakeUntil('\n', text);
    if (line.empty()) continue;
    Display& display = catalogue_[std::string(TakeUntil('|', line))];
    display.title = TakeUntil('|', line);
    // Only the first two bars split a line, so a description may contain more.
    display.description = Trim(line);
  }
}

void LocalSteamApi::ReadValues(std::string_view text) {
  while (!text.empty()) {
    std::string_view line = TakeUntil('\n', text);
    const std::string_view name = TakeUntil('=', line);
    // Where a name is repeated the first line wins, as emplace leaves an existing entry alone.
    if (const auto value = ParseInt(line)) values_.emplace(name, *value);
  }
}

bool LocalSteamApi::WriteValues() const {
  std::string text;
  for (const auto& [name, value] : values_) text += Format("{} = {}\n", name, value);
  return Files::ReplaceSafely(UserFilePath(), text);
}

void LocalSteamApi::Warn(std::string_view text) const {
  if (warningHook_) warningHook_(kWarningSeverity, text);
}

}  // namespace hedgelight
