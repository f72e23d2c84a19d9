/*
 * Checks the path from language files to the text on screen. LocalizationTable looks up lines by
 * key in the current language, LocalizedTextLine puts one of them into a Text, and GameManager
 * holds the language choice and stores it in the save. Most tests use two small tables written by
 * the fixture; the last one compares the game's own tables with each other.
 */
#include <map>

#include "core/language/localization_table.h"
#include "core/language/localized_text_line.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

using Lines = std::vector<std::string>;

class LanguageTest : public GameTest {
 protected:
  // The constructor runs before SetUp, so the tables are in place before any set-up code can load
  // them.
  LanguageTest() {
    WriteAsset("text/english.json", R"({"hello": ["Hi", "Hello", 2.5], "bare": "text"})");
    WriteAsset("text/german.json", R"({"hello": ["Hallo"]})");
  }

  Text& BuildLabel(const std::string& fields = "") {
    return *Build("- {name: Label, components: {Text: {text: hello}, LocalizedTextLine: {" +
                  fields + "}}}")
                .GetComponent<Text>();
  }
};

TEST_F(LanguageTest, OnlyABrokenEntryOrAMissingLanguageIsAnError) {
  // The number 2.5 comes back as text. An unknown key or an index past the end gives an empty
  // result without an error, whereas a bare string in place of an array, or no language at all,
  // logs one error each.
  EXPECT_EQ(LocalizationTable::GetLines("hello"), (Lines{"Hi", "Hello", "2.5"}));
  EXPECT_EQ(LocalizationTable::GetLines("missing"), Lines{});
  EXPECT_EQ(LocalizationTable::GetLine("hello", 3), "");
  EXPECT_EQ(CountLogged(LogLevel::Error), 0);

  EXPECT_EQ(LocalizationTable::GetLines("bare"), Lines{});
  GameManager::Instance->currentLanguage = nullptr;
  EXPECT_EQ(LocalizationTable::GetLines("hello"), Lines{});
  EXPECT_EQ(CountLogged(LogLevel::Error), 2);
}

TEST_F(LanguageTest, AnUnknownLanguageChangesNothing) {
  // Both 7 and -1 name no language: the first leaves the game in English at start, the second
  // leaves German in place and in the save. Each logs one error.
  StartWithSave("{language:7}");
  EXPECT_EQ(LocalizationTable::GetLine("hello"), "Hi");
  GameManager::SetLanguage(1);
  GameManager::SetLanguage(-1);
  EXPECT_EQ(LocalizationTable::GetLine("hello"), "Hallo");
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kLanguage].AsInt(), 1);
  EXPECT_EQ(CountLogged(LogLevel::Error, "no language number"), 2);
}

TEST_F(LanguageTest, EnabledLabelsFollowTheLanguageWhenRefreshed) {
  const Text& label = BuildLabel();
  const Text& disabled = BuildLabel();
  disabled.GetComponent<LocalizedTextLine>()->SetEnabled(false);
  GameManager::SetLanguage(1);
  // Changing the language does not touch existing labels; they keep their text until RefreshAll
  // runs.
  EXPECT_EQ(label.text(), "Hi");

  EXPECT_EQ(LocalizedTextLine::RefreshAll(), 2);
  EXPECT_EQ(label.text(), "Hallo");
  EXPECT_EQ(disabled.text(), "Hi");
}

TEST_F(LanguageTest, ConsolesShowTheirOwnLineIfThereIsOne) {
  EXPECT_EQ(BuildLabel("line: 1, consoleLine: 2").text(), "Hello");
  StartOnPlatform(PlatformKind::Handheld);
  EXPECT_EQ(BuildLabel("line: 1, consoleLine: 2").text(), "2.5");
  EXPECT_EQ(BuildLabel("line: 1").text(), "Hello");
}

using LanguageTablesTest = GameTest;

TEST_F(LanguageTablesTest, EveryLanguageHasTheSameKeysWithAsManyLines) {
  const auto lineCounts = [](const Asset<TextAsset>& language) {
    const JsonView table = Json::Parse(language->text);
    std::map<std::string, int> counts;
    for (int i = 0; i < table.Count(); ++i) counts.emplace(table.KeyAt(i), table[i].Count());
    return counts;
  };
  const auto english = lineCounts(GameManager::Instance->languages.front());
  for (const Asset<TextAsset>& language : GameManager::Instance->languages) {
    // This copy is not const because looking up a missing key adds it with a count of 0, which
    // then differs from the English count. The size check afterwards finds keys that English
    // lacks.
    auto counts = lineCounts(language);
    for (const auto& [key, lines] : english) {
      EXPECT_EQ(counts[key], lines) << language->name << ": " << key;
    }
    EXPECT_EQ(counts.size(), english.size()) << language->name;
  }
}

}  // namespace
}  // namespace hedgelight
