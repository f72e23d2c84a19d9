/*
 * Looks up texts by key, parsing a language's JSON the first time it is needed and keeping the
 * result. `GetLine` goes through `GetLines`, which gets the current language's table from
 * `TableOf`. The lines are copied out of the JSON tree, and callers receive references into
 * `parsedTables` or to static empty values.
 */
#include "core/language/localization_table.h"

#include <list>
#include <map>
#include <optional>

#include "core/game_manager.h"
#include "engine/host/log.h"

namespace hedgelight {
namespace {

using Lines = std::vector<std::string>;

struct Table {
  Asset<TextAsset> language;
  /// A key that holds something other than an array has no lines at all.
  std::map<std::string, std::optional<Lines>, std::less<>> entries;
};

/// Every language used so far. Callers hold references into them, so none ever moves.
std::list<Table> parsedTables;

std::optional<Lines> LinesOf(const JsonView& entry) {
  if (!entry.IsArray()) return std::nullopt;
  Lines lines;
  // `Value` turns numbers into text, and a nested array or object into an empty line, so later
  // lines keep their index.
  for (const JsonView line : entry) lines.push_back(line.Value());
  return lines;
}

const Table& TableOf(const Asset<TextAsset>& language) {
  for (const Table& table : parsedTables) {
    if (table.language == language) return table;
  }
  // Parsed before the table is added, so a parse that throws leaves no empty table for later
  // lookups to find.
  const JsonView root = Json::Parse(language->text);
  Table& table = parsedTables.emplace_back(Table{language});
  for (int i = 0; i < root.Count(); ++i) table.entries.emplace(root.KeyAt(i), LinesOf(root[i]));
  return table;
}

}  // namespace

const std::vector<std::string>& LocalizationTable::GetLines(std::string_view key) {
  static const Lines kNoLines;
  if (!GameManager::Instance || !GameManager::Instance->currentLanguage) {
    Log::Error("No language is set");
    return kNoLines;
  }

  const auto& entries = TableOf(GameManager::Instance->currentLanguage).entries;
  const auto found = entries.find(key);
  if (found == entries.end()) return kNoLines;
  if (found->second) return *found->second;
  Log::Error("{} is not an array of lines", key);
  return kNoLines;
}

const std::string& LocalizationTable::GetLine(std::string_view key, int line) {
  static const std::string kNoLine;
  const Lines& lines = GetLines(key);
  return line >= 0 && line < std::ssize(lines) ? lines[line] : kNoLine;
}

// Ends every reference into the tables that `GetLines` and `GetLine` gave out. The next lookup
// parses again.
void LocalizationTable::Unload() { parsedTables.clear(); }

}  // namespace hedgelight
