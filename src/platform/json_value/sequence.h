#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace hedgelight {

/// One run through a `Sequence`: a coroutine that works only while it is stepped. What it throws
/// comes out of `MoveNext`. Dropping it abandons the work where it stands.
template <class Item>
class Steps {
 public:
  struct promise_type {
    Item current{};

    Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Item item) {
      current = std::move(item);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Steps() {
    if (handle_) handle_.destroy();
  }

  /// Works up to the next item. False when there is none.
  bool MoveNext() {
    if (!handle_.done()) handle_.resume();
    return !handle_.done();
  }
  const Item& Current() const { return handle_.promise().current; }
  [[noreturn]] void Reset() { throw std::logic_error("steps cannot be rewound; start new ones"); }

  // Just enough of an iterator for a range-based for.
  const Item& operator*() const { return Current(); }
  void operator++() { MoveNext(); }
  bool operator==(std::default_sentinel_t) const { return handle_.done(); }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Steps(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A piece of work that hands out items as it goes. Every enumeration does the work afresh.
template <class Item>
class Sequence {
 public:
  /// Remembers a coroutine and the arguments to start it with.
  template <class Coroutine, class... Args>
  explicit Sequence(Coroutine coroutine, Args... args)
      : start_([coroutine, args...] { return coroutine(args...); }) {}

  Steps<Item> GetEnumerator() const { return start_(); }

  Steps<Item> begin() const {
    Steps<Item> steps = GetEnumerator();
    steps.MoveNext();
    return steps;
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::function<Steps<Item>()> start_;
};

}  // namespace hedgelight
