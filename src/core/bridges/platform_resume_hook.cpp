/*
 * Looks up the trigger at the start, outside local mode, then polls the resume button each update.
 */
#include "core/bridges/platform_resume_hook.h"

#include "core/events/delayed_trigger.h"
#include "core/game_manager.h"
#include "core/local_mode.h"
#include "engine/host/log.h"

namespace hedgelight {

void PlatformResumeHook::Start() {
  if (IsLocalMode()) return;
  Log::Info("A pad button can resume the game");
  resumeTrigger_ = GetComponent<DelayedTrigger>();
}

void PlatformResumeHook::Update() {
  if (!WasConsoleButtonPressed(kResumeButton)) return;
  // The pause ends before the event fires, so listeners find the game resumed.
  GameManager::SetPaused(false);
  Log::Info("Resumed from the pad");
  resumeTrigger_->onFire.Invoke();
}

}  // namespace hedgelight
