/*
 * Keeps one Steam host alive and ties the API's life to it. Awake registers the first host and
 * starts the API, Update pumps callbacks while it runs, and OnDestroy shuts it down. The statics
 * outlive the host, so they decide whether another may start.
 */
#include "core/achievements/steam_api_host.h"

#include <stdexcept>

#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "steam/steam_api.h"

namespace hedgelight {

SteamApiHost& SteamApiHost::Instance() {
  return registered_ ? *registered_ : GameObject::Create("Steam").AddComponent<SteamApiHost>();
}

void SteamApiHost::ResetStatics() {
  registered_ = nullptr;
  everInitialised_ = false;
}

void SteamApiHost::Awake() {
  if (registered_) return Destroy(gameObject());
  registered_ = this;
  if (everInitialised_) throw std::logic_error("the Steam API can be started only once in a run");
  DontDestroyOnLoad(gameObject());
  StartApi();
}

void SteamApiHost::StartApi() {
  SteamApi& steam = SteamApi::Get();
  if (!steam.TestStructurePacking()) {
    Log::Error("{}: Steam's structures are packed wrongly", path());
  }
  if (const auto failure = steam.LoadFailure()) {
    Log::Error("Steam cannot be loaded: {}", *failure);
    return Application::Quit();
  }
  initialised_ = steam.SteamAPI_Init();
  // A failed start leaves this false, so a later host may try again; after a successful one, Awake
  // throws until ResetStatics.
  everInitialised_ = initialised_;
  if (!initialised_) Log::Error("Steam did not start, so achievements will not be kept");
}

void SteamApiHost::OnEnable() {
  if (!registered_) registered_ = this;
  if (!initialised_ || warningHookInstalled_) return;
  warningHookInstalled_ = true;
  SteamApi::Get().SetWarningMessageHook(
      [](int /*severity*/, std::string_view text) { Log::Warning("Steam: {}", text); });
}

void SteamApiHost::Update() {
  if (initialised_) SteamApi::Get().SteamAPI_RunCallbacks();
}

void SteamApiHost::OnDestroy() {
  // A duplicate destroyed by Awake ends here too, and must not shut down the API that the
  // registered host is using.
  if (registered_ != this) return;
  registered_ = nullptr;
  if (initialised_) SteamApi::Get().SteamAPI_Shutdown();
}

}  // namespace hedgelight
