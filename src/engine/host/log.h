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

  /// Starts a size-capped file and zeroes the counts. If it cannot be written, there is no file.
  static void OpenFile(const std::string& path);
  static void CloseFile();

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
