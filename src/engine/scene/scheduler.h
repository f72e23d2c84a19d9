#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/host/service.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Keeps routines and delayed calls, in the order in which they were started, for as long as their
/// owners live.
class Scheduler : public Service<Scheduler> {
 public:
  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine coroutine);

  void CallLater(Component& owner, std::string_view hookName, float delay, float interval);
  void CancelCalls(const Component& owner, std::string_view hookName);

  void RunDelayedCalls();
  void ResumeRoutines() { Resume(false); }
  void ResumeAtEndOfFrame() { Resume(true); }

  void Clear();

 private:
  struct Running {
    bool IsOver() const;
    bool IsDue(bool endOfFrame) const;

    Routine routine;
    Ref<Component> owner;
    std::uint32_t epoch;
    std::uint64_t id;
    RoutineWait wait;
    int lastFrame = 0;
    bool stopped = false;
  };

  struct DelayedCall {
    Ref<Component> owner;  ///< Emptied to cancel.
    const Hook* hook;
    double due;
    float interval;
  };

  static void Step(Running& running);
  void Resume(bool endOfFrame);

  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<DelayedCall> calls_;
  std::uint64_t lastId_ = 0;
};

}  // namespace hedgelight
