#include "engine/host/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace hedgelight {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;
constexpr int kLinesPerSecond = 5;
constexpr int kRepeatsPerSecond = 1;

/// Counts lines per key and second in a fixed table. Keys that share a slot evict each other,
/// which lets more lines through, never fewer.
class RateLimiter {
 public:
  bool Admit(std::size_t key, int perSecond) {
    const auto now = std::chrono::steady_clock::now();
    Slot& slot = slots_[key % slots_.size()];
    if (slot.key != key || now - slot.since >= std::chrono::seconds(1)) slot = {key, now, 0};
    if (slot.count >= perSecond) return false;
    ++slot.count;
    return true;
  }

 private:
  struct Slot {
    std::size_t key = 0;
    std::chrono::steady_clock::time_point since;
    int count = 0;
  };
  std::array<Slot, 1021> slots_;
};

struct LogState {
  std::recursive_mutex mutex;  ///< Recursive, since a listener or a `ToString` may log.
  std::unique_ptr<spdlog::logger> file;
  std::vector<const LogListener::Callback*> listeners;
  RateLimiter limiter;
  std::string spareText;  ///< Lent to each line in turn, so that lines do not allocate.
  int faults = 0;
  int loadErrors = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Label(LogLevel level) {
  constexpr const char* kLabels[] = {"info", "warning", "error", "fault", "load error"};
  return kLabels[static_cast<int>(level)];
}

void WriteToFile(LogLevel level, std::string_view text) {
  if (State().file) State().file->info("{}: {}", Label(level), text);
}

void TellListeners(LogLevel level, std::string_view text) {
  const auto& listeners = State().listeners;
  for (std::size_t i = 0; i < listeners.size(); ++i) (*listeners[i])(level, text);
}

void Report(LogLevel level, std::string_view text, int& count) {
  const std::lock_guard lock(State().mutex);
  ++count;
  if (State().limiter.Admit(std::hash<std::string_view>()(text), kRepeatsPerSecond)) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Fault ? "fault: " : "",
                 static_cast<int>(text.size()), text.data());
    WriteToFile(level, text);
  }
  TellListeners(level, text);
}

}  // namespace

void Log::Write(LogLevel level, const char* literal, FormatArguments arguments) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  const bool toFile = state.file && (verbose || level != LogLevel::Info) &&
                      state.limiter.Admit(reinterpret_cast<std::size_t>(literal), kLinesPerSecond);
  if (!toFile && state.listeners.empty()) return;

  std::string text = std::move(state.spareText);
  text.clear();
  AppendFormatted(text, literal, arguments);
  if (toFile) WriteToFile(level, text);
  TellListeners(level, text);
  state.spareText = std::move(text);
}

void Log::Fault(std::string_view text) { Report(LogLevel::Fault, text, State().faults); }

void Log::LoadError(std::string_view text) {
  Report(LogLevel::LoadError, text, State().loadErrors);
}

void Log::OpenFile(const std::string& path) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.file.reset();
  state.limiter = {};
  state.faults = state.loadErrors = 0;
  try {
    state.file = std::make_unique<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                path, kMaxFileBytes, kOlderFilesKept, /*rotate_on_open=*/true));
  } catch (const spdlog::spdlog_ex&) {
    return;  // The game is still worth playing without a log.
  }
  state.file->set_pattern("%Y-%m-%d %T.%e %v");
  state.file->set_error_handler([](const std::string&) {});
  state.file->flush_on(spdlog::level::info);  // The last line before a crash matters most.
}

void Log::CloseFile() {
  const std::lock_guard lock(State().mutex);
  State().file.reset();
}

int Log::faultCount() {
  const std::lock_guard lock(State().mutex);
  return State().faults;
}

int Log::loadErrorCount() {
  const std::lock_guard lock(State().mutex);
  return State().loadErrors;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(State().mutex);
  State().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &callback_);
}

}  // namespace hedgelight
