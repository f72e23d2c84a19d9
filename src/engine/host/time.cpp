/*
 * Advances the clock that `Time` reads. `BeginFrame` comes first in each frame and adds its scaled
 * length to a backlog; `NextFixedStep` is then called until it gives false, taking one fixed step
 * off the backlog each time.
 */
#include "engine/host/time.h"

#include <algorithm>

namespace hedgelight {
namespace {

constexpr float kShortestFixedStep = 0.0001f;
constexpr int kMostFixedStepsPerFrame = 50;
constexpr float kFastestTimeScale = 100.0f;
// Must stay below `kShortestFixedStep`, or an emptied backlog would still count as due.
constexpr double kRoundingSlack = 1e-7;

}  // namespace

Clock::State Clock::state_;

void Clock::Reset() { state_ = {}; }

void Clock::BeginFrame(float seconds) {
  ++state_.frameCount;
  state_.unscaledDeltaTime = seconds;
  state_.unscaledTime += seconds;
  state_.deltaTime = state_.frameTime = seconds * state_.timeScale;
  state_.time += state_.frameTime;
  state_.fixedBacklog += state_.frameTime;
  state_.fixedSteps = 0;
}

// With steps of 0.02 s, a frame of 0.05 s gives true twice, then false, and leaves about 0.01 s
// for the next frame.
bool Clock::NextFixedStep() {
  // What a frame can't catch up on is dropped, or every later frame would inherit it.
  if (state_.fixedSteps == kMostFixedStepsPerFrame) state_.fixedBacklog = 0.0;
  const bool due = state_.fixedBacklog + kRoundingSlack >= state_.fixedDeltaTime;
  if (due) {
    ++state_.fixedSteps;
    state_.fixedBacklog -= state_.fixedDeltaTime;
  }
  state_.deltaTime = due ? state_.fixedDeltaTime : state_.frameTime;
  return due;
}

void Clock::MarkSceneLoad() { state_.sceneLoadTime = state_.time; }

void Time::SetTimeScale(float scale) {
  Clock::state_.timeScale = std::clamp(scale, 0.0f, kFastestTimeScale);
}

void Time::SetFixedDeltaTime(float seconds) {
  Clock::state_.fixedDeltaTime = std::max(kShortestFixedStep, seconds);
}

}  // namespace hedgelight
