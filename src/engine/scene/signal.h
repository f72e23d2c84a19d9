#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace hedgelight {

/// An event that code listens to. Listeners may come and go during an emit; those that come hear
/// only the next one. What a listener throws is a fault, and the others still run. A copy of a
/// signal has no listeners.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal(Signal&&) noexcept = default;
  Signal& operator=(const Signal&) { return *this; }
  Signal& operator=(Signal&&) noexcept = default;

  /// Listens until `owner` unsubscribes or is gone.
  void Subscribe(Object* owner, Callback callback) { Add({owner, owner, std::move(callback)}); }

  /// For listeners that the engine does not own, which must unsubscribe before they die.
  void Subscribe(const void* owner, Callback callback) {
    Add({owner, nullptr, std::move(callback)});
  }

  void Unsubscribe(const Object* owner) { Unsubscribe(static_cast<const void*>(owner)); }
  void Unsubscribe(const void* owner) {
    for (const auto& listener : listeners_) listener->left |= listener->key == owner;
  }

  bool empty() const {
    for (const auto& listener : listeners_) {
      if (listener->listening()) return false;
    }
    return true;
  }

  void Emit(Args... args) {
    ++emitting_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      const Listener& listener = *listeners_[i];
      if (listener.listening()) Guarded(listener.owner.get(), [&] { listener.callback(args...); });
    }
    --emitting_;
  }

 private:
  struct Listener {
    const void* key;
    Ref<Object> owner;
    Callback callback;
    bool owned = static_cast<bool>(owner);
    bool left = false;

    bool listening() const { return !left && (!owned || owner); }
  };

  void Add(Listener listener) {
    if (emitting_ == 0)
      std::erase_if(listeners_, [](const auto& old) { return !old->listening(); });
    listeners_.push_back(std::make_unique<Listener>(std::move(listener)));
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  int emitting_ = 0;
};

}  // namespace hedgelight
