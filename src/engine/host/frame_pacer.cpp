#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace hedgelight {
namespace {

using Seconds = std::chrono::duration<double>;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

FramePacer::FramePacer() : frameStart_(Now()), due_(frameStart_) {}

void FramePacer::Wait(int framesPerSecond) {
  if (framesPerSecond > 0) {
    // Counting from when the last frame was due makes up for oversleeping, but not for a stall.
    due_ = std::max(due_ + 1.0 / framesPerSecond, Now());
    std::this_thread::sleep_for(Seconds(due_ - Now()));
  }
  const double now = Now();
  frameTime_ = std::min(static_cast<float>(now - frameStart_), kLongestFrame);
  frameStart_ = now;
}

}  // namespace hedgelight
