/*
 * Ties a component to a named timer: StartTimer asks TimerManager for a countdown or an upward
 * timer, and the timer's calls come back through WhileAlive to OnTick and OnFinished, which log
 * and fire the events.
 */
#include "core/timers/timed_event_runner.h"

#include <functional>

#include "core/timers/timer_manager.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void TimedEventRunner::Describe(TypeInfo<TimedEventRunner>& type) {
  type.Field("timerId", &TimedEventRunner::timerId)
      .Field("countdownSeconds", &TimedEventRunner::countdownSeconds)
      .Field("log", &TimedEventRunner::log)
      .Field("onTick", &TimedEventRunner::onTick)
      .Field("onFinished", &TimedEventRunner::onFinished)
      .Hook("StartTimer", &TimedEventRunner::StartTimer);
}

void TimedEventRunner::StartTimer() {
  const TimerCallback tick = WhileAlive(&TimedEventRunner::OnTick);
  if (countdownSeconds > 0) {
    const TimerCallback finished = WhileAlive(&TimedEventRunner::OnFinished);
    timer_ = TimerManager::CreateCountdown(timerId, countdownSeconds, tick, finished);
  } else {
    timer_ = TimerManager::CreateTimer(timerId, true, 1.0f, tick);
  }
}

TimerCallback TimedEventRunner::WhileAlive(void (TimedEventRunner::*method)()) {
  // The timer can outlive the runner, so the callback holds a Ref and tests it on each call
  // instead of keeping a bare `this`.
  return [runner = Ref<TimedEventRunner>(this), method] {
    if (runner) std::invoke(method, *runner);
  };
}

void TimedEventRunner::OnTick() {
  // timer_ is set by now, since creating a timer makes no calls; ticks come from later steps.
  if (log) Log::Info("Timer {}: {}", timerId, timer_->FormatMinutesSeconds());
  onTick.Invoke();
}

void TimedEventRunner::OnFinished() {
  if (log) Log::Info("Timer {} has finished", timerId);
  onFinished.Invoke();
  // Comes last, so that the listeners are called before the object is hidden.
  gameObject().SetActive(false);
}

}  // namespace hedgelight
