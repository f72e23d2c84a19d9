#include "engine/host/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace hedgelight {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;
constexpr int kLinesPerSecond = 5;
/// A line that comes back within this many seconds of its last time is a repeat.
constexpr double kRepeatSeconds = 5.0;
constexpr double kFirstCountSeconds = 10.0;
constexpr double kLongestCountSeconds = 600.0;
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Room kept for each line that is remembered, so that a steady frame that logs does not allocate.
constexpr std::size_t kLineRoom = 192;

std::uint64_t Mix(std::uint64_t key, std::uint64_t value) {
  return key ^ (value + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2));
}

std::uint64_t HashOf(const FormatArgument::Value& value) {
  const std::uint64_t bits = std::visit(
      [](const auto& v) -> std::uint64_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::same_as<T, std::string_view>) {
          return std::hash<std::string_view>()(v);
        } else if constexpr (std::same_as<T, float>) {
          return std::bit_cast<std::uint32_t>(v);
        } else if constexpr (std::same_as<T, double>) {
          return std::bit_cast<std::uint64_t>(v);
        } else if constexpr (std::same_as<T, FormatArgument::Deferred>) {
          return 0;
        } else {
          return static_cast<std::uint64_t>(v);
        }
      },
      value);
  return Mix(value.index(), bits);
}

/// Tells a line by what it says, without formatting it: the literal's words and the arguments, not
/// where the literal lies, which moves with each start. Nothing for a line that prints an object,
/// whose text only formatting shows.
std::optional<std::uint64_t> WordsOf(const char* literal, FormatArguments arguments) {
  std::uint64_t words = std::hash<std::string_view>()(literal);
  for (const FormatArgument& argument : arguments) {
    if (std::holds_alternative<FormatArgument::Deferred>(argument.value)) return std::nullopt;
    words = Mix(words, HashOf(argument.value));
  }
  return words;
}

std::uint64_t WordsOf(std::string_view text) { return std::hash<std::string_view>()(text); }

/// Counts lines per call site and second in a fixed table. Keys that share a slot evict each
/// other, which lets more lines through, never fewer.
class RateLimiter {
 public:
  bool Admit(std::size_t key, double now) {
    Slot& slot = slots_[key % slots_.size()];
    if (slot.key != key || now < slot.since || now - slot.since >= 1.0) slot = {key, now, 0};
    if (slot.count >= kLinesPerSecond) return false;
    ++slot.count;
    return true;
  }

 private:
  struct Slot {
    std::size_t key = 0;
    double since = 0.0;
    int count = 0;
  };
  std::array<Slot, 1021> slots_;
};

/// A line lately written, and how often it has come again since.
struct Repeat {
  std::uint64_t words = 0;  ///< 0 for a place not in use.
  LogLevel level = LogLevel::Info;
  std::string text;
  double since = 0.0;  ///< When the count began.
  double last = 0.0;   ///< When the line last came.
  double countDue = 0.0;
  double period = kFirstCountSeconds;
  long count = 0;  ///< Not yet written.
};

/// Lines that share a slot are folded side by side, so only more lines at once than it holds push
/// one another out.
using RepeatSlot = std::array<Repeat, 4>;

struct LogState {
  LogState() {
    for (RepeatSlot& slot : repeats) {
      for (Repeat& repeat : slot) repeat.text.reserve(kLineRoom);
    }
    countText.reserve(kLineRoom);
  }

  std::recursive_mutex mutex;  ///< Recursive, since a listener or a `ToString` may log.
  std::unique_ptr<spdlog::logger> file;
  bool fileWanted = false;  ///< Between opening and closing, whether or not it could be written.
  bool writeFailed = false;
  std::vector<const LogListener::Callback*> listeners;
  RateLimiter limiter;
  /// Lines lately written, in slots chosen by their words whatever their level. A new line takes
  /// the place of the one in its slot that came longest ago, whose count is then written.
  std::array<RepeatSlot, 61> repeats;
  /// The soonest that a count not yet written falls due.
  double countsDue = kNever;
  std::string countText;
  double now = 0.0;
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

bool WriteToFile(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (!state.file) return false;
  state.writeFailed = false;
  state.file->info("{}: {}", Label(level), text);
  return !state.writeFailed;
}

/// Faults and load errors always reach the terminal, and so does what the file cannot take.
void WriteLine(LogLevel level, std::string_view text) {
  const bool forTerminal = level == LogLevel::Fault || level == LogLevel::LoadError;
  if (WriteToFile(level, text) && !forTerminal) return;
  // A load error starts with its file and line, as tools that jump to them expect.
  const char* label = level == LogLevel::LoadError ? "" : Label(level);
  std::fprintf(stderr, "%s%s%.*s\n", label, *label ? ": " : "", static_cast<int>(text.size()),
               text.data());
}

void WriteCount(Repeat& repeat) {
  if (repeat.count == 0) return;
  std::string& text = State().countText;
  text.clear();
  AppendFormatted(text, "{} ({} more times in {} s)",
                  {repeat.text, repeat.count, std::lround(repeat.last - repeat.since)});
  WriteLine(repeat.level, text);
  repeat.count = 0;
}

/// Writes the count and begins the next, which falls due twice as long after.
void WriteDueCount(Repeat& repeat) {
  const double now = State().now;
  WriteCount(repeat);
  repeat.since = now;
  repeat.period = std::min(2 * repeat.period, kLongestCountSeconds);
  repeat.countDue = now + repeat.period;
}

RepeatSlot& SlotOf(std::uint64_t words) {
  auto& repeats = State().repeats;
  return repeats[words % repeats.size()];
}

Repeat* FindRepeat(std::uint64_t words, LogLevel level) {
  for (Repeat& repeat : SlotOf(words)) {
    if (repeat.words == words && repeat.level == level) return &repeat;
  }
  return nullptr;
}

/// Counts the line if it repeats one lately written. False if not: it is to be written.
bool CountRepeat(std::uint64_t words, LogLevel level) {
  LogState& state = State();
  Repeat* repeat = FindRepeat(words, level);
  const double now = state.now;
  if (!repeat || now < repeat->last || now - repeat->last > kRepeatSeconds) return false;
  ++repeat->count;
  repeat->last = now;
  if (now >= repeat->countDue) WriteDueCount(*repeat);
  state.countsDue = std::min(state.countsDue, repeat->countDue);
  return true;
}

/// A line that has stopped coming still has its count written when it falls due, rather than
/// when the line next comes, which may be never.
void WriteCountsDue() {
  LogState& state = State();
  if (state.now < state.countsDue) return;
  state.countsDue = kNever;
  for (RepeatSlot& slot : state.repeats) {
    for (Repeat& repeat : slot) {
      if (repeat.count == 0) continue;
      if (state.now >= repeat.countDue) WriteDueCount(repeat);
      state.countsDue = std::min(state.countsDue, repeat.countDue);
    }
  }
}

void WriteFirstTime(std::uint64_t words, LogLevel level, std::string_view text) {
  LogState& state = State();
  Repeat* repeat = FindRepeat(words, level);
  if (!repeat) {
    // A place not in use first, then the line that came longest ago.
    repeat = &*std::ranges::min_element(SlotOf(words), {}, [](const Repeat& other) {
      return std::pair(other.words != 0, other.last);
    });
  }
  WriteCount(*repeat);
  repeat->words = words;
  repeat->level = level;
  repeat->text = text;
  repeat->since = repeat->last = state.now;
  repeat->period = kFirstCountSeconds;
  repeat->countDue = state.now + kFirstCountSeconds;
  WriteLine(level, text);
}

void ForgetAllRepeats() {
  LogState& state = State();
  for (RepeatSlot& slot : state.repeats) {
    for (Repeat& repeat : slot) {
      WriteCount(repeat);
      repeat.words = 0;
    }
  }
  state.countsDue = kNever;
}

void TellListeners(LogLevel level, std::string_view text) {
  const auto& listeners = State().listeners;
  for (std::size_t i = 0; i < listeners.size(); ++i) (*listeners[i])(level, text);
}

void Report(LogLevel level, std::string_view text, int& count) {
  const std::lock_guard lock(State().mutex);
  ++count;
  const std::uint64_t words = WordsOf(text);
  if (!CountRepeat(words, level)) WriteFirstTime(words, level, text);
  TellListeners(level, text);
}

}  // namespace

void Log::Write(LogLevel level, const char* literal, FormatArguments arguments) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  bool written = state.fileWanted && (verbose || level != LogLevel::Info);
  if (!written && state.listeners.empty()) return;

  const std::optional<std::uint64_t> plainWords = WordsOf(literal, arguments);
  if (written && plainWords && CountRepeat(*plainWords, level)) written = false;
  written = written && state.limiter.Admit(reinterpret_cast<std::size_t>(literal), state.now);
  if (!written && state.listeners.empty()) return;

  std::string text = std::move(state.spareText);
  text.clear();
  AppendFormatted(text, literal, arguments);
  if (written) {
    const std::uint64_t words = plainWords.value_or(WordsOf(text));
    if (plainWords || !CountRepeat(words, level)) WriteFirstTime(words, level, text);
  }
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
  CloseFile();
  state.limiter = {};
  state.faults = state.loadErrors = 0;
  state.fileWanted = true;
  try {
    state.file = std::make_unique<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                path, kMaxFileBytes, kOlderFilesKept, /*rotate_on_open=*/true));
  } catch (const spdlog::spdlog_ex& error) {
    // The game is still worth playing without a log file.
    std::fprintf(stderr, "The log file cannot be written, so its lines come here: %s\n",
                 error.what());
    return;
  }
  state.file->set_pattern("%Y-%m-%d %T.%e %v");
  state.file->set_error_handler([](const std::string&) { State().writeFailed = true; });
  state.file->flush_on(spdlog::level::info);  // The last line before a crash matters most.
}

void Log::CloseFile() {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  ForgetAllRepeats();
  state.file.reset();
  state.fileWanted = false;
}

void Log::SetClock(double seconds) {
  const std::lock_guard lock(State().mutex);
  State().now = seconds;
  WriteCountsDue();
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
