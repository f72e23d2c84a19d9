/*
 * Keeps every enabled shaker in one shared list, each with a clock that restarts on enabling and
 * stands still while the game is paused.
 */
#include "gameplay/camera/camera_shaker.h"

#include "core/game_manager.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void CameraShaker::Describe(TypeInfo<CameraShaker>& type) {
  type.Field("curves", &CameraShaker::curves);
}

void CameraShaker::OnEnable() {
  Active.push_back(this);
  time = 0.0f;
}

void CameraShaker::Update() {
  if (!GameManager::Instance || !GameManager::Instance->paused) time += Time::deltaTime();
}

void CameraShaker::OnDisable() { std::erase(Active, this); }

}  // namespace hedgelight
