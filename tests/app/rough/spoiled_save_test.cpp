/*
 * Starts the game on spoiled saves of two kinds. In the first the bytes are damaged, and the file
 * must either load or be set aside unchanged. In the second the file is well formed but holds
 * values of the wrong type or size, and the game must accept it, get through its screens and still
 * record a win. Both begin from VeteranSave, so that there is something under each key to spoil.
 */
#include <algorithm>

#include "app/rough/rough_test.h"
#include "core/language/localization_table.h"
#include "core/save/save_file.h"
#include "core/save/save_keys.h"
#include "engine/host/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_selection.h"
#include "support/input_helpers.h"
#include "support/widget_helpers.h"

namespace hedgelight {
namespace {

// Covers the kinds of JSON value and the edges of number types: the two ends of a 32-bit integer,
// 1e300, which is too large for a float, and 1e-300, which is too small for one.
constexpr const char* kWildValues = R"([
    null, true, false, "", "goose", "NaN", "Infinity", "-Infinity", "7", [], {}, [[1]], {"a": 1},
    0, -1, -7, 0.5, 3, 6, 99, 2147483647, -2147483648, 1e10, 1e300, -1e300, 1e-300])";

using DamagedSaveTest = RoughTest;

TEST_F(DamagedSaveTest, IsEitherLoadedOrSetAsideWhole) {
  const std::string path = SaveFile::path();
  const std::string aside = path + ".damaged-1";
  for (int round = 0; round < 30; ++round) {
    // Damages either the encoded file or the JSON before it is encoded. In the second case the
    // encoding itself is intact and the fault lies in the text within.
    const std::string contents = dice.OneIn(2) ? Garbled(SaveFile::Encode(VeteranSave()))
                                               : SaveFile::Encode(Garbled(VeteranSave()));
    SCOPED_TRACE(contents);
    // Without this, the file set aside in an earlier round would pass for this round's.
    Files::Delete(aside);
    ASSERT_TRUE(Files::ReplaceSafely(path, contents));
    Restart();
    Step();

    const bool setAside = Files::Exists(aside);
    // Whichever way it went, the player's bytes must still be there unchanged.
    EXPECT_EQ(Files::ReadAll(setAside ? aside : path), contents);
    EXPECT_TRUE(Shows(LocalizationTable::GetLine(setAside ? "save.damaged" : "save.loaded")));
    // Saving has to work after either outcome and give a file that loads.
    GameManager::SaveGame();
    EXPECT_EQ(SaveFile::Load().outcome, LoadedSave::Outcome::Loaded);
  }
}

/// The parameter is how rare a wild value is: one in so many.
class WildSaveTest : public RoughTest, public testing::WithParamInterface<int> {
 protected:
  // Changes the tree in place and leaves the outermost container standing. With a parameter of 1,
  // a plain value is replaced for certain but a filled list or object one time in three; with 5 it
  // is one in five and one in seven.
  void Spoil(const JsonNode& container) {
    for (int i = 0; i < container.Count(); ++i) {
      const JsonNode wild = Json::Parse(kWildValues);
      // A list is more often kept, for the sake of what is in it.
      if (!dice.OneIn(GetParam() + (container[i].Count() > 0 ? 2 : 0))) {
        Spoil(container[i]);
      } else {
        container.Set(i, wild[dice.Range(0, wild.Count())]);
      }
    }
  }

  /// Presses about in the screen behind a button of the title, and comes back.
  void Visit(Button& entry) {
    constexpr KeyCode kKeys[] = {KeyCode::Return,     KeyCode::Return,    KeyCode::DownArrow,
                                 KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow};
    SCOPED_TRACE(entry.name());
    entry.Submit();
    StepFrames(3);
    const bool leadsToLevels = entry.name() == "Levels";
    // Stops as soon as a press has led back to the home page, and after 12 presses in any case.
    for (int i = 0; i < 12 && !Find("Home").activeSelf(); ++i) {
      // Among the levels just DownArrow is pressed, so that no level is chosen and the title stays
      // loaded.
      Tap(leadsToLevels ? KeyCode::DownArrow : dice.Pick(kKeys));
    }
    ASSERT_TRUE(Unwind());
  }
};

TEST_P(WildSaveTest, GoesThroughEveryScreenAndKeepsANewResult) {
  const JsonNode save = Json::Parse(VeteranSave());
  Spoil(save);
  SCOPED_TRACE(save.ToString());
  StartWithSave(save.ToString());
  LoadScene("title");
  ASSERT_TRUE(Unwind());
  for (const Ref<Button>& entry : Find("Home/Menu").GetComponentsInChildren<Button>()) {
    // These buttons are passed over because they lead out of the title, whose remaining buttons
    // the loop has yet to visit.
    constexpr std::string_view kLeaving[] = {"New Game", "Continue", "Credits", "Quit"};
    if (std::ranges::count(kLeaving, entry->name()) > 0) continue;
    ASSERT_NO_FATAL_FAILURE(Visit(*entry));
  }

  StartLevel("#####\n#Poo#\n#####");
  // The keys are pressed and not released, so they are held for the half second that follows.
  // Unwind then lets go of them.
  for (const KeyCode key : {KeyCode::D, KeyCode::Space, KeyCode::F}) Press(key);
  RunFor(0.5f);
  ASSERT_TRUE(Unwind());
  SkipToResults();
  RunFor(1.5f);

  // Starting again makes the values below come from the file and not from the game's memory.
  Restart();
  const JsonView kept = GameManager::ReadSave();
  EXPECT_EQ(kept[SaveKey::kLevelsCleared][0].AsInt(), 1);
  EXPECT_GT(kept[SaveKey::kBestRecords][0][RecordKey::kCleared].AsInt(), 0) << SaveText();
  // Wild values in a well-formed file don't count as damage, so nothing may have been set aside.
  EXPECT_FALSE(Files::Exists(SaveFile::path() + ".damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(OneValueIn, WildSaveTest, testing::Values(1, 2, 3, 5),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hedgelight
