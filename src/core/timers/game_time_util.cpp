/*
 * Changes the time scale and physics step together, and answers whether time stands still and
 * which scene is active.
 */
#include "core/timers/game_time_util.h"

#include "engine/host/time.h"
#include "engine/scene/scene_manager.h"

namespace hedgelight {
namespace {

constexpr float kFullSpeedFixedStep = 0.02f;

}  // namespace

void GameTimeUtil::SetTimeScale(float scale) {
  Time::SetTimeScale(scale);
  // At half speed the step is 0.5 * 0.02 = 0.01 seconds.
  Time::SetFixedDeltaTime(Time::timeScale() * kFullSpeedFixedStep);
}

bool GameTimeUtil::IsPaused() { return Time::timeScale() <= 0.0f; }

std::string GameTimeUtil::ActiveSceneName() { return SceneManager::activeSceneName(); }

}  // namespace hedgelight
