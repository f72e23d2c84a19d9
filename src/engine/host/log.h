#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/host/format.h"

namespace hedgelight {

enum class LogLevel { Info, Warning, Error, Fault, LoadError };

/// The game's log; any thread may write to it. A call site is known by its literal, and only its
/// first few lines of each second reach the file. A line that nobody will read is not formatted.
///
/// A line that comes again, at the same level, within a few seconds of its last time is a repeat:
/// it is counted, not written. A line that keeps repeating has its count written after ten
/// seconds, then after twice as long each time, up to every ten minutes, and so does one that has
/// since stopped; what is still counted when the file closes is written then. Counts are exact for
/// lines of numbers and texts. A line that prints an object has to be formatted to be recognised,
/// so only its call site's first few lines of each second are counted.
///
/// When the file cannot be opened or written, as on a full disk, its lines go to standard error.
class Log {
 public:
  /// Whether Info lines reach the file.
  static inline bool verbose = false;

  template <std::size_t N, class... Args>
  static void Info(const char (&literal)[N], const Args&... args) {
    Write(LogLevel::Info, literal, {args...});
  }
  template <std::size_t N, class... Args>
  static void Warning(const char (&literal)[N], const Args&... args) {
    Write(LogLevel::Warning, literal, {args...});
  }
  template <std::size_t N, class... Args>
  static void Error(const char (&literal)[N], const Args&... args) {
    Write(LogLevel::Error, literal, {args...});
  }

  /// Something threw and the engine went on. Also reaches the terminal, unless it keeps repeating.
  static void Fault(std::string_view text);
  /// An asset is broken or missing. Also reaches the terminal, unless it keeps repeating.
  static void LoadError(std::string_view text);

  /// Starts a size-capped file and zeroes the counts.
  static void OpenFile(const std::string& path);
  static void CloseFile();
  /// For the engine: the real time, in seconds, that rates and repeats are measured in. It is the
  /// engine's own, so that a test that steps through an hour sees an hour's log.
  static void SetClock(double seconds);

  static int faultCount();
  static int loadErrorCount();

 private:
  static void Write(LogLevel level, const char* literal, FormatArguments arguments);
};

/// Hears every line, with no rate limit, for as long as it lives.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback_;
};

}  // namespace hedgelight
