/*
 * Lets nested coroutines pause and pass control through one shared RoutineWait, which holds what
 * is awaited and which coroutine to resume.
 */
#include "engine/scene/routine.h"

#include "engine/host/time.h"

namespace hedgelight {

void RoutineWait::Set(WaitForNextFrame) { kind = Kind::NextFrame; }

void RoutineWait::Set(WaitForEndOfFrame) { kind = Kind::EndOfFrame; }

void RoutineWait::Set(WaitForSeconds wait) {
  kind = Kind::ScaledTime;
  until = Time::timeAsDouble() + wait.seconds;
}

void RoutineWait::Set(WaitForSecondsRealtime wait) {
  kind = Kind::RealTime;
  until = Time::unscaledTimeAsDouble() + wait.seconds;
}

void RoutineWait::Set(std::shared_ptr<const AsyncOperation> operation) {
  // A null operation has no `isDone` to watch, so it waits for the next frame.
  kind = operation ? Kind::Load : Kind::NextFrame;
  load = std::move(operation);
}

void Routine::Pause::await_suspend(Handle routine) const noexcept {
  routine.promise().wait->resumePoint = routine;
}

std::coroutine_handle<> Routine::EnterPhase::await_suspend(Handle caller) const noexcept {
  // The phase shares its caller's record, so a pause at any depth stores the innermost handle
  // there.
  phase.promise().wait = caller.promise().wait;
  phase.promise().caller = caller;
  return phase;
}

void Routine::EnterPhase::await_resume() const {
  if (phase.promise().error) std::rethrow_exception(phase.promise().error);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle routine) const noexcept {
  // An outermost routine has the no-op coroutine as its caller, so control returns to whoever
  // resumed it.
  return routine.promise().caller;
}

}  // namespace hedgelight
