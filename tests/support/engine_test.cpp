/*
 * Runs an engine for a test and turns what it logs into test results. The constructor prepares a
 * temporary folder, the options and a log listener, and the engine starts later, so derived
 * fixtures can still change the options. While frames are stepped, `Hear` gathers the lines, and
 * `TearDown` reports the faults that no test has taken.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine/host/files.h"
#include "engine/scene/scene_manager.h"

namespace hedgelight {

EngineTest::EngineTest()
    : folder_(Files::MakeTemporaryFolder()),
      logListener(std::make_unique<LogListener>(
          [this](LogLevel level, std::string_view line) { Hear(level, line); })) {
  // The temporary folder has to stay first, because `WriteAsset` writes to the front one.
  options.assetFolders = {folder_ + "/assets", HEDGELIGHT_ASSETS};
  options.dataFolder = folder_ + "/data";
  options.firstScene = "";
}

EngineTest::~EngineTest() {
  StopEngine();
  Files::DeleteFolder(folder_);
}

void EngineTest::TearDown() {
  // Stopped before the faults are read, so that those logged while it shuts down count too.
  StopEngine();
  constexpr std::size_t kMostShown = 5;
  // The minimum keeps a short list from growing: 12 faults become 5, but 2 stay 2.
  faults_.resize(std::min(faults_.size(), kMostShown));
  for (const std::string& fault : faults_) ADD_FAILURE() << "Unexpected: " << fault;
}

void EngineTest::StartEngine() {
  // Without this the new engine would be built while the old one was still alive.
  StopEngine();
  engine = std::make_unique<Engine>(options);
}

void EngineTest::StepFrames(int count, float frameTime) {
  for (int frame = 0; frame < count; ++frame) Step(frameTime);
}

void EngineTest::RunFor(float seconds, float frameTime) {
  // Rounded, because a quotient just under 1800 for 30 seconds would otherwise lose a frame.
  StepFrames(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds, float frameTime) {
  for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) {
    if (done()) return true;
    Step(frameTime);
  }
  // Asked once more, so that a condition met by the last frame still counts.
  return done();
}

GameObject& EngineTest::Build(const std::string& yaml) { return *SceneManager::AddObjects(yaml); }

void EngineTest::WriteAsset(const std::string& path, const std::string& content) {
  const std::string file = options.assetFolders.front() + "/" + path;
  Files::CreateFolder(file.substr(0, file.rfind('/')));
  ASSERT_TRUE(Files::ReplaceSafely(file, content));
}

GameObject& EngineTest::Find(std::string_view path) {
  // An active object wins over a hidden one with the same path.
  if (const Ref<GameObject> active = GameObject::Find(path)) return *active;
  for (const Ref<Transform>& start : FindObjectsOfType<Transform>(true)) {
    if (const Ref<Transform> found = start->Find(path)) return found->gameObject();
  }
  throw MissingReference("there is no object " + std::string(path));
}

std::vector<std::string> EngineTest::TakeFaults() { return std::exchange(faults_, {}); }

int EngineTest::CountLogged(LogLevel level, std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
    return line.first == level && line.second.find(text) != std::string::npos;
  }));
}

EngineTest::LogFileLines EngineTest::ReadLogFile(std::string_view text) {
  StopEngine();
  const std::regex counted(R"( \((\d+) more times in \d+ s\)$)");
  LogFileLines found;
  std::istringstream file(Files::ReadAll(options.dataFolder + "/log.txt").value_or(""));
  for (std::string line; std::getline(file, line);) {
    if (line.find(text) == std::string::npos) continue;
    std::smatch count;
    // A line that ends in " (41 more times in 10 s)" stands for 41, and a plain one for 1, so the
    // two together make 42.
    found.times += std::regex_search(line, count, counted) ? std::stol(count[1]) : 1;
    found.lines.push_back(std::move(line));
  }
  return found;
}

void EngineTest::Hear(LogLevel level, std::string_view line) {
  lines_.emplace_back(level, line);
  // Faults are kept twice, so `CountLogged` still finds them after `TakeFaults`.
  if (level == LogLevel::Fault || level == LogLevel::LoadError) faults_.emplace_back(line);
}

}  // namespace hedgelight
