#pragma once

#include <memory>
#include <string>

#include "core/timers/game_timer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Starts a timer whenever it is enabled, and fires events for it. It hides its object when a
/// countdown ends. The timer runs on without it if it is destroyed.
class TimedEventRunner : public Component {
 public:
  std::string timerId;
  int countdownSeconds = 0;  ///< 0 or less counts up for ever.
  bool log = false;
  Event<> onTick;  ///< Each whole second.
  Event<> onFinished;

  void StartTimer();

  static void Describe(TypeInfo<TimedEventRunner>& type);

  void OnEnable() override { StartTimer(); }

 private:
  TimerCallback WhileAlive(void (TimedEventRunner::*method)());
  void OnTick();
  void OnFinished();

  std::shared_ptr<GameTimer> timer_;
};

}  // namespace hedgelight
