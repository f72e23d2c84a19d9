#pragma once

#include <utility>

#include "platform/pc/pc_services.h"

namespace hedgelight {

/// While it lives, services that start report `kind`. Make it before the game boots.
class ScopedPlatformKind {
 public:
  explicit ScopedPlatformKind(PlatformKind kind)
      : previous_(std::exchange(PlatformInfoServicePc::reportedKind, kind)) {}
  ~ScopedPlatformKind() { PlatformInfoServicePc::reportedKind = previous_; }
  ScopedPlatformKind(const ScopedPlatformKind&) = delete;
  ScopedPlatformKind& operator=(const ScopedPlatformKind&) = delete;

 private:
  PlatformKind previous_;
};

}  // namespace hedgelight
