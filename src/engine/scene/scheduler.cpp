/*
 * Runs coroutines and delayed hook calls on behalf of components. Start takes a routine through
 * its first step at once; later passes resume it when its wait is over, with a separate pass for
 * those waiting for the end of the frame. Stopping or cancelling only marks an entry, and the
 * passes remove marked entries after their loops, so both lists can change while they are being
 * walked.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/host/time.h"

namespace hedgelight {
namespace {

constexpr float kShortestInterval = 0.00001f;

/// Allows for rounding, so that sixty frames of 1/60 s make a second.
bool Reached(double now, double due) { return now + 1e-6 >= due; }

}  // namespace

// The epoch is the owner's count at the start of the routine. Once the owner's count moves on, all
// its earlier routines are over together.
bool Scheduler::Running::IsOver() const {
  return stopped || !owner || owner->routineEpoch_ != epoch || owner->doomed_;
}

bool Scheduler::Running::IsDue(bool endOfFrame) const {
  using Kind = RoutineWait::Kind;
  if (endOfFrame || wait.kind == Kind::EndOfFrame) {
    return endOfFrame && wait.kind == Kind::EndOfFrame;
  }
  // Keeps a routine to one ordinary step per frame: one started in frame 12 goes on in 13 at the
  // earliest. The end-of-frame pass is decided above and may still resume it in frame 12.
  if (lastFrame == Time::frameCount()) return false;
  if (wait.kind == Kind::ScaledTime) return Reached(Time::timeAsDouble(), wait.until);
  if (wait.kind == Kind::RealTime) return Reached(Time::unscaledTimeAsDouble(), wait.until);
  return wait.kind == Kind::NextFrame || wait.load->isDone;
}

Coroutine Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("{} is hidden and can't start a routine", owner.name());
    return {};
  }
  Running& running = *routines_.emplace_back(
      new Running{std::move(routine), owner, owner.routineEpoch_, ++lastId_});
  // Must come before the first step, which resumes whatever the wait names and lets the routine
  // write its next wait there.
  running.routine.handle_.promise().wait = &running.wait;
  running.wait.resumePoint = running.routine.handle_;
  Step(running);
  return {running.routine.handle_.done() ? 0 : running.id};
}

void Scheduler::Stop(Coroutine coroutine) {
  for (const auto& running : routines_) running->stopped |= running->id == coroutine.id;
}

void Scheduler::Step(Running& running) {
  running.lastFrame = Time::frameCount();
  running.wait.resumePoint.resume();
  if (!running.routine.handle_.done()) return;
  running.stopped = true;
  // The error was kept in the promise. Throwing it again inside Guarded makes it a fault of the
  // owner instead of ending the pass.
  if (const std::exception_ptr error = running.routine.handle_.promise().error) {
    Guarded(running.owner.get(), [&] { std::rethrow_exception(error); });
  }
}

void Scheduler::Resume(bool endOfFrame) {
  // Those started on the way have just had their first step.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    Running& running = *routines_[i];
    if (!running.IsOver() && running.IsDue(endOfFrame)) Step(running);
  }
  // Only here, where no routine is in the middle of a step, may their frames be freed.
  std::erase_if(routines_, [](const auto& running) { return running->IsOver(); });
}

void Scheduler::CallLater(Component& owner, std::string_view hookName, float delay,
                          float interval) {
  const Hook* hook = owner.descriptor().FindHook(hookName);
  if (hook == nullptr || !hook->Takes<void>()) {
    throw std::invalid_argument(Format("there is no hook \"{}\" without an argument", hookName));
  }
  if (interval != 0.0f && interval <= kShortestInterval) {
    throw std::invalid_argument(Format("\"{}\" can't repeat every {} seconds", hookName, interval));
  }
  calls_.push_back({owner, hook, Time::timeAsDouble() + delay, interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view hookName) {
  for (DelayedCall& call : calls_) {
    if (call.owner == &owner && (hookName.empty() || call.hook->name == hookName)) call.owner = {};
  }
}

void Scheduler::RunDelayedCalls() {
  const double now = Time::timeAsDouble();
  // Calls added by a hook lie past this count and wait for the next run.
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& call = calls_[i];
    Component* owner = call.owner.get();
    if (owner == nullptr || owner->doomed_ || !Reached(now, call.due)) continue;
    // Late repeats are not made up for. With an interval of 0.5, a call due at 1.0 but run at 1.2
    // is next due at 1.5; run at 3.0, it is next due at 3.0, not 1.5.
    call.due = std::max(call.due + call.interval, now);
    if (call.interval == 0.0f) call.owner = {};
    const Hook& hook = *call.hook;  // The list may grow, and move, during the call.
    Guarded(owner, [&] { hook.Call(static_cast<Object*>(owner), nullptr); });
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

// Destroys coroutine frames at once, so it must not be called from within a routine's step.
void Scheduler::Clear() {
  routines_.clear();
  calls_.clear();
}

}  // namespace hedgelight
