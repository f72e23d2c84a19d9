#pragma once

namespace hedgelight {

/// Holds a loop to a frame rate and measures its frames.
class FramePacer {
 public:
  static constexpr float kLongestFrame = 1.0f / 20;

  FramePacer();

  /// Sleeps until the next frame is due; not at all for a rate of 0 or less.
  void Wait(int framesPerSecond);
  /// Seconds between the last two waits, up to `kLongestFrame`.
  float frameTime() const { return frameTime_; }

 private:
  double frameStart_;
  double due_;
  float frameTime_ = 0;
};

}  // namespace hedgelight
