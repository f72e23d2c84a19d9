#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/host/service.h"
#include "engine/scene/errors.h"

namespace hedgelight {

/// Work that any thread leaves for the main thread.
class Mailbox : public Service<Mailbox> {
 public:
  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
  }

  /// What is posted meanwhile waits for the next delivery.
  void Deliver() {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard lock(mutex_);
      due.swap(waiting_);
    }
    for (const auto& work : due) Guarded(nullptr, work);
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace hedgelight
