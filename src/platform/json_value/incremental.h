#pragma once

#include <functional>
#include <optional>

#include "platform/json_value/json_value.h"
#include "platform/json_value/sequence.h"

namespace hedgelight {

/// One item of an incremental parse.
struct ParseResult {
  JsonValuePtr result;   ///< In a pause the container being filled; at the end the root.
  int resumeOffset = 0;  ///< One past the last character read.
  bool isPause = false;
};

/// Measures real time from `Restart` on, and reads zero after `Reset`.
class Stopwatch {
 public:
  static double SteadySeconds();

  std::function<double()> clock = SteadySeconds;  ///< Seconds since any fixed moment.

  void Restart() { startedAt_ = clock(); }
  void Reset() { startedAt_.reset(); }
  double elapsedSeconds() const { return startedAt_ ? clock() - *startedAt_ : 0.0; }

 private:
  std::optional<double> startedAt_;
};

}  // namespace hedgelight
