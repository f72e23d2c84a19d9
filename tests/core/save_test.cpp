/*
 * Follows a save from the text in GameManager to a file or console storage and back through a
 * restart. EditSave changes the text in memory, SaveGame writes it out, and Restart loads whatever
 * was stored, so tests tell stored state from mere edits by restarting. FileFailure makes chosen
 * file calls fail, to show that an older save survives and the player is told. ConsoleSaveTest
 * repeats the main cases on storage that works asynchronously, where a result counts after
 * WaitUntilIdle.
 */
#include <chrono>
#include <limits>

#include "core/running_level.h"
#include "core/save/save_file.h"
#include "core/save/save_indicator.h"
#include "engine/host/files.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

class SaveTest : public GameTest {
 protected:
  static const std::string& Status() { return GameManager::Instance->statusText->text(); }
  static bool IndicatorShown() { return SaveIndicator::Instance->indicator->activeSelf(); }
  // Recognizes the default save by one value, which none of the damaged texts below contains.
  static bool IsDefaultSave() { return GameManager::ReadSave()["accessories"][3].AsInt() == -1; }
  static int Score() { return GameManager::ReadSave()[SaveKey::kTotalScore].AsInt(); }

  static void SaveScore(int score) {
    GameManager::EditSave([score](JsonNode save) { save.Set(SaveKey::kTotalScore, score); });
    GameManager::SaveGame();
  }
};

TEST_F(SaveTest, AFirstRunStartsQuietlyFromTheDefaultSave) {
  EXPECT_TRUE(IsDefaultSave());
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(Files::Exists(SaveFile::path()));
  EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

// "abc" is reversed to "cba", whose Base64 form is "Y2Jh".
TEST_F(SaveTest, TheFileHoldsTheReversedTextAsBase64) {
  GameManager::Instance->saveText = "abc";
  GameManager::SaveGame();
  EXPECT_EQ(Files::ReadAll(options.dataFolder + "/save.dat"), "Y2Jh");
}

TEST_F(SaveTest, OnlyWhatWasSavedComesBackAndInItsLanguage) {
  GameManager::SetLanguage(1);
  // The name has characters of several bytes, so a reversal that broke them apart would show after
  // the restart.
  GameManager::EditSave([](JsonNode save) { save.Set("name", "Jörg 🦔"); });
  SaveScore(12);
  const std::string saved = SaveText();
  // Resets the text in memory without saving, so the restart must bring back the stored text and
  // not this one.
  GameManager::ResetSave();

  Restart();
  EXPECT_EQ(SaveText(), saved);
  EXPECT_EQ(Status(), "Willkommen zurück");
}

TEST_F(SaveTest, ReadersShareATreeThatFollowsTheTextAndIgnoresUnstoredEdits) {
  SaveScore(1);
  const JsonView before = GameManager::ReadSave();
  // The edit goes to a tree of its own that is never stored, so readers must not see it.
  GameManager::ParseSave().Set(SaveKey::kTotalScore, 2);
  EXPECT_TRUE(GameManager::ReadSave().Equals(before));

  SaveScore(3);
  EXPECT_EQ(Score(), 3);
  // A tree handed out earlier keeps its old value; a write gives later readers a new tree instead
  // of changing this one.
  EXPECT_EQ(before[SaveKey::kTotalScore].AsInt(), 1);
}

TEST_F(SaveTest, ReadersSeeEveryWriteOfTheTextAndAGreatSaveCostsThemNoMore) {
  const auto timeReads = [] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) GameManager::ReadSave();
    return std::chrono::steady_clock::now() - start;
  };
  // Assigns the text directly, without EditSave, so readers have to notice a plain assignment too.
  GameManager::Instance->saveText = "{a:1}";
  EXPECT_EQ(GameManager::ReadSave()["a"].AsInt(), 1);
  const auto small = timeReads();

  const std::string notes(16'000'000, 'n');
  GameManager::EditSave([&](JsonNode save) { save.Set("notes", notes); });
  // This read takes in the changed text before the timing starts, so the loop below measures
  // repeated reads alone.
  EXPECT_EQ(GameManager::ReadSave()["notes"].Text().size(), notes.size());
  // Comparing the whole text on each read took some 300 ms here.
  EXPECT_LT(timeReads(), 10 * small + std::chrono::milliseconds(20));

  GameManager::Instance->saveText = "{a:2}";
  EXPECT_EQ(GameManager::ReadSave()["a"].AsInt(), 2);
  GameManager::Instance->UseAlternateSaveText();
  EXPECT_EQ(GameManager::ReadSave().ToString(), Json::Parse(SaveText()).ToString());
}

TEST_F(SaveTest, ALevelsCountersAreAddedOnce) {
  StartWithSave(R"({"totalPickups":10})");
  RunningLevel::Current = GameObject::Create("Level").AddComponent<RunningLevel>();
  RunningLevel::Current->unsavedPickups = 5;
  RunningLevel::Current->unsavedAttempts = 2;
  GameManager::SaveGame();
  // A second save must not add the counters again: 10 and 5 make 15, where a repeat would give 20.
  GameManager::SaveGame();

  Restart();
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kTotalPickups].AsInt(), 15);
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kTotalAttempts].AsInt(), 2);
}

TEST_F(SaveTest, EachFailingFileCallLeavesTheOldSaveAndSaysSo) {
  using enum FileCall;
  SaveScore(1);
  for (const FileCall call : {Open, Write, Flush, Close, Rename}) {
    SCOPED_TRACE(static_cast<int>(call));
    Restart();
    {
      // The failure lasts until the closing brace, so the restart after it can read the file
      // normally.
      const FileFailure failure(call);
      SaveScore(2);
    }
    EXPECT_EQ(Status(), "The game could not be saved.");
    EXPECT_FALSE(IndicatorShown());
    Restart();
    EXPECT_EQ(Score(), 1);
  }
  EXPECT_EQ(CountLogged(LogLevel::Error, "could not be written"), 5);
}

TEST_F(SaveTest, AFailedSaveOnADiskWithNoRoomForTheLogStillLeavesATrace) {
  // A folder named log.txt takes the log's place, so the log cannot be opened as a file. The
  // engine is stopped before the swap, and the capture begins before it starts again.
  StopEngine();
  Files::Delete(options.dataFolder + "/log.txt");
  Files::CreateFolder(options.dataFolder + "/log.txt");
  testing::internal::CaptureStderr();
  Restart();
  {
    const FileFailure fullDisk(FileCall::Write);
    SaveScore(2);
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("error: The save could not be written"),
            std::string::npos);
}

// The second save comes after 2 seconds and restarts the wait: 2.9 seconds later both signs still
// show, though the first save is 4.9 seconds old. The indicator is gone at 3.1 seconds, and the
// status text by 6.1.
TEST_F(SaveTest, TheSignsOfASaveStayForAWhileAfterTheLatestOne) {
  SaveScore(1);
  RunFor(2);
  SaveScore(2);
  RunFor(2.9f);
  EXPECT_EQ(Status(), "Game saved");
  EXPECT_TRUE(GameManager::Instance->statusText->isActiveAndEnabled());
  EXPECT_TRUE(IndicatorShown());
  RunFor(0.2f);
  EXPECT_FALSE(IndicatorShown());
  RunFor(3);
  EXPECT_FALSE(GameManager::Instance->statusText->isActiveAndEnabled());
}

// Json::Parse would accept some of these, such as the text cut short or the two roots, and quietly
// lose data. Loading must be stricter and count them as damaged.
TEST_F(SaveTest, EveryDamagedSaveIsKeptUnderANameOfItsOwn) {
  const std::vector<std::string> damaged = {
      "",
      "not Base64!",
      SaveFile::Encode(R"({"a":"b})"),
      SaveFile::Encode("[1]"),
      SaveFile::Encode("abc"),
      SaveFile::Encode(R"({"levelsCleared":[1,1],"bestRecords":[{"points":310},{"points":4)"),
      SaveFile::Encode(R"({"totalScore":9}{"totalScore":0})"),
      SaveFile::Encode(std::string(200'000, '{')),
  };
  for (const std::string& contents : damaged) {
    ASSERT_TRUE(Files::ReplaceSafely(SaveFile::path(), contents));
    Restart();
    EXPECT_TRUE(IsDefaultSave()) << contents;
    EXPECT_TRUE(Status().starts_with("Your save was damaged")) << contents;
    // Once the damaged file has been set aside, saving must work again.
    SaveScore(1);
    EXPECT_EQ(Status(), "Game saved");
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // Copies are numbered from 1 in the order they were found, so a later one never replaces an
    // earlier one.
    EXPECT_EQ(Files::ReadAll(Format("{}.damaged-{}", SaveFile::path(), i + 1)), damaged[i]);
  }
}

TEST_F(SaveTest, NumbersThatAreNotFiniteAreSavedAsTheWordsThatLoadBack) {
  StartWithSave(R"({"language":Infinity,"records":[NaN,-Infinity,1e999,2]})");
  EXPECT_EQ(CountLogged(LogLevel::Error, "language"), 0);
  GameManager::SaveGame();
  // 1e999 is too large for a double and comes back as Infinity. The total score was not in the
  // loaded text; it is added with 0.
  const std::string saved =
      R"({"language":Infinity,"records":[NaN,-Infinity,Infinity,2],"totalScore":0})";
  EXPECT_EQ(SaveFile::Decode(*Files::ReadAll(SaveFile::path())), saved);

  Restart();
  EXPECT_EQ(SaveText(), saved);
  EXPECT_EQ(GameManager::ReadSave()["records"][2].AsDouble(),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(CountLogged(LogLevel::Error, "language"), 0);
}

TEST_F(SaveTest, ASaveThatCannotBeReadOrSetAsideIsNeverOverwritten) {
  // A failing Read hides the contents; a failing Rename lets them be read, but "precious!" is not
  // Base64 and cannot be moved away.
  for (const FileCall failing : {FileCall::Read, FileCall::Rename}) {
    ASSERT_TRUE(Files::ReplaceSafely(SaveFile::path(), "precious!"));
    {
      // Limits the failure to paths with save.dat, so the restart can still use its other files.
      const FileFailure failure([failing](FileCall call, const std::string& path) {
        return call == failing && path.find("save.dat") != std::string::npos;
      });
      Restart();
    }
    EXPECT_TRUE(IsDefaultSave());
    EXPECT_TRUE(Status().starts_with("Your save could not be read"));
    // The failure is over by now, yet saving must stay refused, because the file on disk was
    // neither loaded nor set aside.
    SaveScore(1);
    EXPECT_EQ(Status(), "The game could not be saved.");
    EXPECT_EQ(Files::ReadAll(SaveFile::path()), "precious!");
  }
}

TEST_F(SaveTest, ANewGameKeepsRecordsPurchasesAndSettings) {
  StartWithSave(
      "{levelsCleared:[1],bestRecords:[],highlights:[1],secretFlags:[1],spentPoints:5,"
      "itemStates:[2],itemUpgrades:[0],itemExtras:1,totalScore:9,language:0}");
  GameManager::ResetSave();
  // Records, spent points and the language stay, in their old order; the other seven keys are
  // removed.
  EXPECT_EQ(SaveText(), R"({"bestRecords":[],"spentPoints":5,"language":0})");
}

class ConsoleSaveTest : public SaveTest {
 protected:
  // Replaces the inherited SetUp, so the game starts on the console at once.
  void SetUp() override { StartOnPlatform(PlatformKind::ConsoleA); }

  static SaveStorageService& Storage() { return *OnlineServicesManager::Instance()->SaveStorage; }
  static SharedUser User() { return OnlineServicesManager::Instance()->UserAccount->GetUser(); }
};

TEST_F(ConsoleSaveTest, StorageHoldsTheReversedTextAsAscii) {
  GameManager::Instance->saveText = R"({"a":"é"})";
  GameManager::SaveGame();
  // The write is still under way, so no success may be reported yet.
  EXPECT_EQ(Status(), "");
  Storage().WaitUntilIdle();
  EXPECT_EQ(Status(), "Game saved");
  EXPECT_FALSE(IndicatorShown());
  // ASCII cannot hold é, so one question mark replaces it, and the restart shows that the loss is
  // permanent.
  EXPECT_EQ(Storage().Read(User(), "save").Data, R"(}"?":"a"{)");

  Restart();
  EXPECT_EQ(SaveText(), R"({"a":"?"})");
}

TEST_F(ConsoleSaveTest, ASaveThatFindsStorageBusyIsWrittenLater) {
  SaveScore(1);
  SaveScore(2);
  // Nothing waited for the two writes, so the second found storage busy; the restart must still
  // find its value.
  Restart();
  EXPECT_EQ(Score(), 2);

  // Occupies storage with an unrelated request. The first wait ends that request, the step gives
  // the game a frame to start the delayed save, and the second wait completes it.
  Storage().ExistsAsync(User(), "other");
  SaveScore(3);
  Storage().WaitUntilIdle();
  Step();
  Storage().WaitUntilIdle();
  EXPECT_EQ(Status(), "Game saved");
}

TEST_F(ConsoleSaveTest, AFailedWriteSaysSo) {
  // Has to outlive the wait, as the write runs after SaveScore returns.
  const FileFailure failure(FileCall::Write);
  SaveScore(1);
  Storage().WaitUntilIdle();
  EXPECT_EQ(Status(), "The game could not be saved.");
}

TEST_F(ConsoleSaveTest, ADamagedBlockIsSetAsideAndAnUnreadableOneIsLeftAlone) {
  // "]]" reads the same reversed, and its surplus closers make it invalid JSON.
  Storage().Write(User(), "save", "]]");
  Restart();
  EXPECT_TRUE(IsDefaultSave());
  EXPECT_EQ(Storage().Read(User(), "save.damaged-1").Data, "]]");

  SaveScore(1);
  // The good save must be in storage before reads begin to fail.
  Storage().WaitUntilIdle();
  {
    const FileFailure failure(FileCall::Read);
    GameManager::LoadGame();
    SaveScore(2);
    Storage().WaitUntilIdle();
  }
  // Reads work again, but the last load failed, so this save must not replace the stored score of
  // 1.
  SaveScore(3);
  Restart();
  EXPECT_EQ(Score(), 1);
}

}  // namespace
}  // namespace hedgelight
