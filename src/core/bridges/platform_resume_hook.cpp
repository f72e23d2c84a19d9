#include "core/bridges/platform_resume_hook.h"

#include "core/events/delayed_trigger.h"
#include "core/game_manager.h"
#include "engine/host/log.h"
#include "platform/online_services_manager.h"

namespace hedgelight {

void PlatformResumeHook::Start() {
  if (!OnlineServicesManager::Instance()->PlatformInfo->IsKind2To12()) return;
  Log::Info("A pad button can resume the game");
  resumeTrigger_ = GetComponent<DelayedTrigger>();
}

void PlatformResumeHook::Update() {
  const auto services = OnlineServicesManager::Instance();
  if (!services->PlatformInfo->IsKind2To12()) return;
  if (!services->InputDevice->IsPadButtonPressed(kResumeButton)) return;
  GameManager::SetPaused(false);
  Log::Info("Resumed from the pad");
  resumeTrigger_->onFire.Invoke();
}

}  // namespace hedgelight
