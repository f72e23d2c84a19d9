#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hedgelight {

/// Something for a timer to call. Copies of a callback are the same callback, which is how
/// `RemoveCallbacks` finds it.
class TimerCallback {
 public:
  TimerCallback() = default;
  template <std::invocable Function>
  TimerCallback(Function function)
      : function_(std::make_shared<std::function<void()>>(std::move(function))) {}

  void Call() const { (*function_)(); }
  explicit operator bool() const { return function_ != nullptr; }
  bool operator==(const TimerCallback&) const = default;

 private:
  std::shared_ptr<std::function<void()>> function_;
};

enum class TimerDirection { Down = -1, Up = 1 };

/// Counts scaled seconds up or down. It ticks whenever its whole seconds change, and a countdown
/// finishes at zero. Counting up stops at 100 hours.
class GameTimer {
 public:
  std::string id = "timer";
  float speed = 1.0f;  ///< Multiplies the frame time.
  int hours = 0;       ///< Each step sets these four from the time counted.
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;

  /// Counts up from zero.
  GameTimer(std::string timerId, bool running, float timerSpeed, const TimerCallback& tick = {});
  /// Counts down, starting now.
  GameTimer(std::string timerId, float totalSeconds, const TimerCallback& tick,
            const TimerCallback& finished);

  bool running() const { return running_; }
  void SetRunning(bool running) { running_ = running; }

  /// Either callback may be empty.
  void AddCallbacks(const TimerCallback& tick, const TimerCallback& finished);
  void RemoveCallbacks(const TimerCallback& tick, const TimerCallback& finished);
  /// Drops every tick callback for this one, which may be empty.
  void ReplaceTick(const TimerCallback& tick);

  /// Advances by this frame's time.
  void Step();
  void FireTickIfChanged() const;

  /// Changes what is shown until the next step, not the time counted.
  void SetClock(int newHours, int newMinutes, int newSeconds);
  void Reset(float totalSeconds, TimerDirection direction);

  /// Leaves out the hours.
  int WholeSeconds() const;
  std::string FormatClock() const;           ///< "01:02:03"
  std::string FormatMinutesSeconds() const;  ///< "02:03"
  std::string FormatSecondsMillis() const;   ///< "03:040"

 private:
  void SplitTotal();

  std::vector<TimerCallback> onTick_;
  std::vector<TimerCallback> onFinished_;
  float total_ = 0.0f;
  TimerDirection direction_ = TimerDirection::Up;
  bool running_ = true;
  int lastSeconds_ = -1;
};

}  // namespace hedgelight
