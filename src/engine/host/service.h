#pragma once

#include <stdexcept>

namespace hedgelight {

/// The base of an engine facility's state. The `Engine` owns one of each, and the facility's
/// components and static functions reach it through `Get`.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool IsRunning() { return current_ != nullptr; }

  static T& Get() {
    if (current_ == nullptr) throw std::logic_error("the engine is not running");
    return static_cast<T&>(*current_);
  }

 protected:
  Service() {
    if (current_ != nullptr) throw std::logic_error("only one engine can run at a time");
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace hedgelight
