#include "engine/host/log.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace hedgelight {
namespace {

/// Counts how often it is printed.
struct Probe {
  mutable int printed = 0;
};

std::string ToString(const Probe& probe) { return PrintNumber(++probe.printed); }

class LogTest : public testing::Test {
 protected:
  LogTest() { Log::OpenFile(folder / "log.txt"); }
  ~LogTest() override {
    Log::CloseFile();
    Log::verbose = false;
  }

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
  EXPECT_LT(probe.printed, 50);
  EXPECT_TRUE(FileHas("warning: again 1"));
  EXPECT_TRUE(FileHas("error: once"));
}

TEST_F(LogTest, AListenerHearsEveryLineWhileItLives) {
  int heard = 0;
  {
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
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "fault: thrown\npond.yaml:3: broken\n");
  EXPECT_EQ(Log::faultCount(), 3);
  EXPECT_EQ(Log::loadErrorCount(), 1);
}

TEST_F(LogTest, TheFileStaysWithinItsCap) {
  const std::string text(700'000, 'x');
  for (int i = 0; i < 5; ++i) Log::Error("{}", text);
  EXPECT_LE(Files::ReadAll(folder / "log.txt")->size(), 1u << 20);
  EXPECT_LE(Files::List(folder.path).size(), 2u);
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsDoneWithout) {
  Log::OpenFile(folder / "log.txt/inside_a_file.txt");
  Log::Error("{}", probe);
  EXPECT_EQ(probe.printed, 0);
}

}  // namespace
}  // namespace hedgelight
