#pragma once

namespace hedgelight {

/// Moves time on. Only the engine calls it; everybody else reads `Time`.
class Clock {
 public:
  static void Reset();
  static void BeginFrame(float seconds);
  /// True while another fixed step is due this frame. Until it says no, `Time::deltaTime` is the
  /// fixed step.
  static bool NextFixedStep();
  static void MarkSceneLoad();

 private:
  friend class Time;

  struct State {
    double time = 0.0;
    double unscaledTime = 0.0;
    double sceneLoadTime = 0.0;
    double fixedBacklog = 0.0;
    float deltaTime = 0.0f;
    float frameTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
    int fixedSteps = 0;  ///< In this frame.
  };

  static State state_;
};

/// Time in seconds. Even "real" time is the sum of the frames' times, so that a run repeats.
class Time {
 public:
  static float deltaTime() { return Clock::state_.deltaTime; }
  static float unscaledDeltaTime() { return Clock::state_.unscaledDeltaTime; }
  static float time() { return static_cast<float>(timeAsDouble()); }
  static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
  static double timeAsDouble() { return Clock::state_.time; }
  static double unscaledTimeAsDouble() { return Clock::state_.unscaledTime; }
  static float timeSinceLevelLoad() {
    return static_cast<float>(timeAsDouble() - Clock::state_.sceneLoadTime);
  }
  static int frameCount() { return Clock::state_.frameCount; }

  static float timeScale() { return Clock::state_.timeScale; }
  /// Kept within 0..100. Counts from the next frame.
  static void SetTimeScale(float scale);

  static float fixedDeltaTime() { return Clock::state_.fixedDeltaTime; }
  /// Never less than a tenth of a millisecond.
  static void SetFixedDeltaTime(float seconds);
};

}  // namespace hedgelight
