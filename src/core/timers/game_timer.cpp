/*
 * Keeps time as one float of seconds and derives the clock fields from it. Each Step adds the
 * scaled frame time with the direction as its sign, splits the total, calls the tick callbacks if
 * the seconds field changed, and then ends a countdown that has reached zero. A running step
 * overwrites the clock fields, so use Reset to move the time itself.
 */
#include "core/timers/game_timer.h"

#include <cmath>

#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/math/mathf.h"

namespace hedgelight {
namespace {

constexpr int kMostHours = 99;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kMillisecondsPerSecond = 1000;

/// Goes by position and calls a copy: a callback may add or remove callbacks.
void CallAll(const std::vector<TimerCallback>& callbacks) {
  for (std::size_t i = 0; i < callbacks.size();) {
    const TimerCallback callback = callbacks[i];  // NOLINT(performance-unnecessary-copy-*)
    callback.Call();
    // A callback that removes itself pulls the next one into its place, so i stays: when A leaves
    // [A, B], B is at 0 and is called next.
    if (i < callbacks.size() && callbacks[i] == callback) ++i;
  }
}

}  // namespace

GameTimer::GameTimer(std::string timerId, bool running, float timerSpeed, const TimerCallback& tick)
    : id(std::move(timerId)), speed(timerSpeed), running_(running) {
  AddCallbacks(tick, {});
}

GameTimer::GameTimer(std::string timerId, float totalSeconds, const TimerCallback& tick,
                     const TimerCallback& finished)
    : id(std::move(timerId)), total_(totalSeconds), direction_(TimerDirection::Down) {
  AddCallbacks(tick, finished);
}

void GameTimer::AddCallbacks(const TimerCallback& tick, const TimerCallback& finished) {
  // Empty callbacks are kept out of the lists because Call dereferences its function unchecked.
  if (tick) onTick_.push_back(tick);
  if (finished) onFinished_.push_back(finished);
}

void GameTimer::RemoveCallbacks(const TimerCallback& tick, const TimerCallback& finished) {
  // Matches by shared pointer, so pass a copy of the callback that was added; one built anew from
  // the same function is not found.
  std::erase(onTick_, tick);
  std::erase(onFinished_, finished);
}

void GameTimer::ReplaceTick(const TimerCallback& tick) {
  onTick_.clear();
  AddCallbacks(tick, {});
}

void GameTimer::Step() {
  if (!running_) return;
  if (hours > kMostHours) {
    SetClock(kMostHours, 0, 0);
    running_ = false;
  }

  // Saved before SplitTotal overwrites it, for FireTickIfChanged to compare.
  lastSeconds_ = seconds;
  total_ += Time::deltaTime() * speed * static_cast<float>(direction_);
  SplitTotal();
  FireTickIfChanged();

  if (direction_ == TimerDirection::Down && total_ <= 0.0f) {
    SetClock(0, 0, 0);
    // Stopped before the calls, so that a finished callback may Reset the timer and set it running
    // again.
    running_ = false;
    CallAll(onFinished_);
  }
}

void GameTimer::FireTickIfChanged() const {
  if (seconds != lastSeconds_) CallAll(onTick_);
}

void GameTimer::SetClock(int newHours, int newMinutes, int newSeconds) {
  hours = newHours;
  minutes = newMinutes;
  seconds = newSeconds;
}

void GameTimer::Reset(float totalSeconds, TimerDirection direction) {
  total_ = totalSeconds;
  direction_ = direction;
  SetClock(hours, 0, 0);
}

int GameTimer::WholeSeconds() const { return minutes * kSecondsPerMinute + seconds; }

std::string GameTimer::FormatClock() const {
  return Format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string GameTimer::FormatMinutesSeconds() const {
  return Format("{:02}:{:02}", minutes, seconds);
}

std::string GameTimer::FormatSecondsMillis() const {
  return Format("{:02}:{:03}", seconds, milliseconds);
}

// 3723.5 seconds become 1 hour, 2 minutes (62.06 minutes, less 60), 3 seconds and 500
// milliseconds.
void GameTimer::SplitTotal() {
  const auto wrap = [](float value, float limit) { return std::fmod(value, limit); };
  hours = Mathf::TruncateToInt(total_ / (kMinutesPerHour * kSecondsPerMinute));
  minutes = Mathf::TruncateToInt(wrap(total_ / kSecondsPerMinute, kMinutesPerHour));
  seconds = Mathf::TruncateToInt(wrap(total_, kSecondsPerMinute));
  milliseconds = Mathf::FloorToInt(wrap(total_ * kMillisecondsPerSecond, kMillisecondsPerSecond));
}

}  // namespace hedgelight
