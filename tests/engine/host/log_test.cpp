/*
 * Checks what the log writes to its file, to the terminal and to listeners, and how it holds back
 * repeats. LogTest opens a file of its own and logs in a tight loop, while LogRepeatTest runs the
 * engine, since folding depends on the time that Step moves on. ReadLogFile gives the matching
 * lines and how often they were logged in all, folded repeats included. The verbose switch and the
 * log itself are global, so both fixtures put verbose back when they end.
 */
#include "engine/host/log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace hedgelight {
namespace {

/// Counts how often it is printed.
struct Probe {
  mutable int printed = 0;
};

// Found through its argument's namespace when a Probe is formatted. The count rises only if
// formatting really happens, and mutable lets it rise through a const reference.
std::string ToString(const Probe& probe) { return PrintNumber(++probe.printed); }

class LogTest : public testing::Test {
 protected:
  LogTest() { Log::OpenFile(folder / "log.txt"); }
  // Closes the file before the member folder, destroyed after this body, goes away.
  ~LogTest() override {
    Log::CloseFile();
    Log::verbose = false;
  }

  // Reads from disk while the log is still open, so a line has to be there as soon as the call
  // returns. A missing file counts as not having the text.
  bool FileHas(std::string_view text) const {
    return Files::ReadAll(folder / "log.txt").value_or("").find(text) != std::string::npos;
  }

  TemporaryFolder folder;
  Probe probe;
};

TEST_F(LogTest, InfoIsNotEvenFormattedUnlessVerbose) {
  Log::Info("quiet {}", probe);
  EXPECT_EQ(probe.printed, 0);
  Log::verbose = true;
  Log::Info("loud {}", probe);
  EXPECT_TRUE(FileHas("info: loud 1"));
}

TEST_F(LogTest, AChattyCallSiteIsLimitedWithoutSilencingOthers) {
  for (int i = 0; i < 1000; ++i) Log::Warning("again {}", probe);
  Log::Error("once");
  // Fewer than 50 of 1000 warnings are even formatted, so the limit saves the cost of the text as
  // well as the lines.
  EXPECT_LT(probe.printed, 50);
  EXPECT_TRUE(FileHas("warning: again 1"));
  EXPECT_TRUE(FileHas("error: once"));
}

TEST_F(LogTest, AListenerHearsEveryLineWhileItLives) {
  int heard = 0;
  {
    // Verbose is off and all 100 lines come from one call site, yet each is heard: a listener goes
    // round both the filter and the limit. It gets the text without its level.
    const LogListener listener([&](LogLevel, std::string_view line) { heard += line == "line 7"; });
    for (int i = 0; i < 100; ++i) Log::Info("line {}", 7);
  }
  Log::Error("line {}", 7);
  EXPECT_EQ(heard, 100);
}

TEST_F(LogTest, OnlyFaultsAndLoadErrorsReachTheTerminalAndRepeatsAreStillCounted) {
  testing::internal::CaptureStderr();
  Log::Error("logged");
  for (int i = 0; i < 3; ++i) Log::Fault("thrown");
  Log::LoadError("pond.yaml:3: broken");
  // The plain error stays in the file, the repeated fault is printed once though counted three
  // times, and a load error carries no label.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "fault: thrown\npond.yaml:3: broken\n");
  EXPECT_EQ(Log::faultCount(), 3);
  EXPECT_EQ(Log::loadErrorCount(), 1);
}

TEST_F(LogTest, TheFileStaysWithinItsCap) {
  // Two such texts make 1,400,000 bytes, more than the cap of 1,048,576, so the log must start
  // over several times and may keep one older file at most.
  const std::string text(700'000, 'x');
  for (int i = 0; i < 5; ++i) Log::Error("{}", text);
  EXPECT_LE(Files::ReadAll(folder / "log.txt")->size(), 1u << 20);
  EXPECT_LE(Files::List(folder.path).size(), 2u);
}

/// Files can grow no further than `bytes` while it lives, as on a full disk.
class FileSizeLimit {
 public:
  // Exceeding the limit raises SIGXFSZ, which would end the process. It is ignored before the
  // limit is set, so that the write fails with an error instead.
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit is lowered. An unprivileged process could not raise the hard one again.
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse, lifting the limit before the signal can bite again. Copying
  // is ruled out because a second object would restore the same state twice.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

TEST_F(LogTest, WhatTheFileCannotTakeGoesToTheTerminalWithItsLevel) {
  constexpr rlim_t kDiskBytes = 8192;
  const struct {
    const char* spoil;
    bool opens;
  } cases[] = {{"a folder in the file's place", false}, {"a full disk", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spoil);
    // The first pass leaves the log pointing at a folder, so each one opens the real file again.
    Log::OpenFile(folder / "log.txt");
    std::optional<FileSizeLimit> fullDisk;
    testing::internal::CaptureStderr();
    if (c.opens) {
      // Written before the limit exists, these 16384 bytes take the file past 8192, so that every
      // later write to it fails until the limit is lifted.
      Log::Error("{}", std::string(2 * kDiskBytes, 'x'));
      fullDisk.emplace(kDiskBytes);
    } else {
      Files::CreateFolder(folder / "log.txt.d");
      Log::OpenFile(folder / "log.txt.d");
    }
    Log::Error("The save could not be written");
    Log::Info("Nobody asked for this");
    fullDisk.reset();
    Log::Warning("There is room again");
    const std::string terminal = testing::internal::GetCapturedStderr();

    EXPECT_NE(terminal.find("error: The save could not be written\n"), std::string::npos);
    EXPECT_EQ(terminal.find("Nobody asked"), std::string::npos);
    EXPECT_EQ(terminal.find("xxx"), std::string::npos) << "what the file took is not repeated";
    // With room again the warning goes to the file and not to the terminal. A log that never
    // opened has no file to return to, so there the terminal gets it.
    EXPECT_EQ(terminal.find("room again") == std::string::npos, c.opens);
  }
}

class LogRepeatTest : public EngineTest {
 protected:
  ~LogRepeatTest() override { Log::verbose = false; }
};

// Gives each level a single call site. Fault and LoadError take finished text, so they need no
// placeholder.
void LogAt(LogLevel level, std::string_view text) {
  switch (level) {
    case LogLevel::Info:
      return Log::Info("{}", text);
    case LogLevel::Warning:
      return Log::Warning("{}", text);
    case LogLevel::Error:
      return Log::Error("{}", text);
    case LogLevel::Fault:
      return Log::Fault(text);
    case LogLevel::LoadError:
      return Log::LoadError(text);
  }
}

TEST_F(LogRepeatTest, ALineRepeatedEveryFrameForAnHourTakesAFewLinesAtItsLevel) {
  constexpr float kFrame = 0.25f;
  // Four frames a second for 3600 s, which is 14400 frames or one hour.
  constexpr int kFrames = 3600 * 4;
  const struct {
    LogLevel level;
    const char* label;
  } cases[] = {{LogLevel::Info, "info"},
               {LogLevel::Warning, "warning"},
               {LogLevel::Error, "error"},
               {LogLevel::Fault, "fault"},
               {LogLevel::LoadError, "load error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StartEngine();
    Log::verbose = true;
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < kFrames; ++frame) {
      LogAt(c.level, "The pond is still");
      // Its text comes from a pattern and an argument, so folding has to go by the finished line.
      Log::Warning("A heron lands on {} leg", "one");
      Step(kFrame);
    }
    const LogFileLines pond = ReadLogFile(": The pond is still");
    const LogFileLines heron = ReadLogFile("warning: A heron lands on one leg");
    testing::internal::GetCapturedStderr();
    TakeFaults();

    EXPECT_LE(pond.lines.size(), 15u);
    // Lines written and repeats folded must add up to every call, so nothing is lost by folding.
    EXPECT_EQ(pond.times, kFrames);
    // The search above leaves out the level, so a count written under the wrong one would be found
    // here.
    for (const std::string& line : pond.lines) {
      EXPECT_NE(line.find(std::string(c.label) + ": The pond"), std::string::npos) << line;
    }
    EXPECT_EQ(heron.times, kFrames);
  }
}

TEST_F(LogRepeatTest, LinesThatShareASlotAreAllFolded) {
  // The same words fall in one slot of the table, whatever their level.
  constexpr LogLevel kLevels[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error};
  constexpr int kFrames = 3600;
  Log::verbose = true;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The three lines take turns within every frame, so none ever directly follows itself.
    for (const LogLevel level : kLevels) LogAt(level, "The pond is still");
    Step(0.25f);
  }
  for (const char* label : {"info", "warning", "error"}) {
    const LogFileLines pond = ReadLogFile(std::string(label) + ": The pond is still");
    EXPECT_LE(pond.lines.size(), 10u) << label;
    EXPECT_EQ(pond.times, kFrames) << label;
  }
}

TEST_F(LogRepeatTest, ACountIsWrittenWhenDueThoughItsLineHasStopped) {
  // Twelve errors in frames 0 to 11 give one line and 11 repeats. Their count must be written by
  // the passing of time alone, before the warning at 30 s. The error at 59.75 s then stands as a
  // new line without a count.
  for (int frame = 0; frame < 240; ++frame) {
    if (frame < 12) Log::Error("The pond is still");
    if (frame == 120) Log::Warning("The pond freezes");
    if (frame == 239) Log::Error("The pond is still");
    Step(0.25f);
  }
  const std::vector<std::string> lines = ReadLogFile("The pond").lines;
  const char* const expected[] = {"error: The pond is still",
                                  "error: The pond is still (11 more times in 3 s)",
                                  "warning: The pond freezes", "error: The pond is still"};
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].ends_with(expected[i])) << lines[i];
  }
}

TEST_F(LogRepeatTest, ALineThatComesBackAfterAPauseIsWrittenAgain) {
  // Up to 4 s apart the repeats are folded into a second line, even though the third comes 8 s
  // after the first. From 6 s apart each one is written in full.
  const struct {
    float pause;
    std::size_t lines;
  } cases[] = {{1, 2}, {4, 2}, {6, 3}, {60, 3}};
  for (const auto& c : cases) {
    StartEngine();
    for (int time = 0; time < 3; ++time) {
      Log::Error("The save could not be written");
      Step(c.pause);
    }
    const LogFileLines save = ReadLogFile("error: The save could not be written");
    EXPECT_EQ(save.lines.size(), c.lines) << c.pause << " s apart";
    EXPECT_EQ(save.times, 3) << c.pause << " s apart";
  }
}

}  // namespace
}  // namespace hedgelight
