#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/engine.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/transform.h"

namespace hedgelight {

/// A real, headless engine on the game's assets and a fresh data folder, stepped by hand. A fault
/// or load error that the test has not taken fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineTest();
  ~EngineTest() override;

  void SetUp() override { StartEngine(); }
  void TearDown() override;

  /// Starts an engine with `options`, after stopping the running one.
  void StartEngine();
  void StopEngine() { engine.reset(); }

  void Step(float seconds = kFrame) { engine->Step(seconds); }
  void StepFrames(int count, float frameTime = kFrame);
  /// Steps through so many real seconds.
  void RunFor(float seconds, float frameTime = kFrame);
  /// False when `seconds` pass first.
  bool RunUntil(const std::function<bool()>& done, float seconds, float frameTime = kFrame);

  /// Adds a YAML list of objects to the running scene and returns the first. Throws on an error.
  GameObject& Build(const std::string& yaml);
  /// Adds an asset, or hides the game's own: `WriteAsset("scenes/pond.yaml", ...)`.
  void WriteAsset(const std::string& path, const std::string& content);

  /// By name, or "Name/Child", hidden or not. Throws when there is none.
  static GameObject& Find(std::string_view path);
  template <class T>
  static T& Find(std::string_view path) {
    return *Find(path).GetComponent<T>();
  }

  /// The faults and load errors so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults();
  /// The number of lines logged at a level so far that contain `text`.
  int CountLogged(LogLevel level, std::string_view text = {}) const;

  struct LogFileLines {
    std::vector<std::string> lines;  ///< That contain the text.
    long times = 0;                  ///< That the text was logged, by the repeat counts.
  };
  /// Stops the engine, which closes its log file, and reads what the file says of `text`.
  LogFileLines ReadLogFile(std::string_view text);

  EngineOptions options;
  std::unique_ptr<Engine> engine;

 private:
  void Hear(LogLevel level, std::string_view line);

  std::string folder_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
  std::vector<std::string> faults_;

 protected:
  /// Reset it where listening to every line would itself be measured.
  std::unique_ptr<LogListener> logListener;
};

}  // namespace hedgelight
