#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace hedgelight {

/// The progress of a load that takes several frames.
struct AsyncOperation {
  float progress = 0.0f;  ///< A scene stops at 0.9 until it is activated.
  bool isDone = false;    ///< Also after a failure.
  /// Done without a result: it broke, which is logged, or a later request took its place.
  bool failed = false;
  bool allowSceneActivation = true;
};

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
  float seconds;  ///< Scaled: stands still while the game is paused.
};
struct WaitForSecondsRealtime {
  float seconds;
};

/// Where a started routine stands and what it waits for.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Load };

  void Set(WaitForNextFrame);
  void Set(WaitForEndOfFrame);
  void Set(WaitForSeconds wait);
  void Set(WaitForSecondsRealtime wait);
  void Set(std::shared_ptr<const AsyncOperation> operation);

  std::coroutine_handle<> resumePoint;  ///< Of the innermost routine.
  Kind kind = Kind::NextFrame;
  double until = 0.0;
  std::shared_ptr<const AsyncOperation> load;
};

/// The result of a coroutine that plays out over frames. It does nothing until it is handed to
/// `Component::StartCoroutine` or awaited by another routine, as one of its phases. A routine takes
/// its arguments by value, and may await any `WaitFor...` or the operation of an asynchronous load.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;

  struct Pause : std::suspend_always {
    void await_suspend(Handle routine) const noexcept;
  };

  struct EnterPhase : std::suspend_always {
    Handle phase;

    std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
    void await_resume() const;
  };

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle routine) const noexcept;
  };

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { error = std::current_exception(); }

  EnterPhase await_transform(Routine&& phase) const { return {{}, phase.handle_}; }

  template <class Wait>
  Pause await_transform(const Wait& what) const {
    wait->Set(what);
    return {};
  }

  RoutineWait* wait = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

/// Names a started routine. It stays non-empty until it is overwritten, even after the routine has
/// ended.
struct Coroutine {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
};

}  // namespace hedgelight
