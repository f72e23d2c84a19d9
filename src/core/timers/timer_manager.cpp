/*
 * Holds named timers in one static list and steps them in order from Update. Handles are shared: a
 * timer taken off the list lives on for whoever holds it, but is no longer stepped from here. Each
 * component's Update steps the whole list, so two active at once would advance the timers twice a
 * frame.
 */
#include "core/timers/timer_manager.h"

#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void TimerManager::Describe(TypeInfo<TimerManager>& type) {
  type.Hook("ClearAll", &TimerManager::ClearAll);
}

std::shared_ptr<GameTimer> TimerManager::CreateTimer(const std::string& id, bool running,
                                                     float speed, const TimerCallback& tick) {
  if (std::shared_ptr<GameTimer> existing = Find(id)) {
    Log::Info("Restarting the timer {}", id);
    existing->Reset(0.0f, TimerDirection::Up);
    // The old owner may be gone, and the timer now ticks for whoever made it again.
    existing->ReplaceTick(tick);
    return existing;
  }
  return timers.emplace_back(std::make_shared<GameTimer>(id, running, speed, tick));
}

std::shared_ptr<GameTimer> TimerManager::CreateCountdown(const std::string& id, int seconds,
                                                         const TimerCallback& tick,
                                                         const TimerCallback& finished) {
  // Built before the old timer is dropped, so `id` may even refer to that timer's own id.
  auto countdown = std::make_shared<GameTimer>(id, static_cast<float>(seconds), tick, finished);
  if (const std::shared_ptr<GameTimer> existing = Find(id)) {
    Log::Info("The timer {} exists already; replacing it", id);
    std::erase(timers, existing);
  }
  return timers.emplace_back(std::move(countdown));
}

std::shared_ptr<GameTimer> TimerManager::Find(std::string_view id) {
  for (const std::shared_ptr<GameTimer>& timer : timers) {
    if (timer->id == id) return timer;
  }
  return nullptr;
}

// Timers dropped here do not call their finished callbacks.
void TimerManager::ClearAll() {
  Log::Info("Clearing {} timers", timers.size());
  timers.clear();
}

void TimerManager::UpdateAll() {
  // Goes by index and reads the size each round, since a callback may grow the list, which would
  // invalidate iterators, or empty it.
  for (std::size_t i = 0; i < timers.size(); ++i) {
    // The copy keeps the timer alive should its own callback take it off the list.
    const std::shared_ptr<GameTimer> timer = timers[i];
    timer->Step();
  }
}

}  // namespace hedgelight
