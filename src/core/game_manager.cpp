// The game manager's life cycle, and pausing. Its save is in save/game_manager_storage.cpp and
// save/game_manager_progress.cpp.

#include "core/game_manager.h"

#include "core/bridges/platform_stats_reporter.h"
#include "core/events/selected_entry_events.h"
#include "core/language/localization_table.h"
#include "core/local_mode.h"
#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/screen.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"
#include "platform/online_services_manager.h"

namespace hedgelight {
namespace {

constexpr std::string_view kTitleScene = "title";
constexpr float kCursorCheckSeconds = 1.0f;

// The ownership query may throw. That is caught here so that `OnPairingChanged`, which logs before
// it acts, still goes on to pause or resume.
void LogPairing(const SharedPairing& pairing) {
  if (!pairing) return Log::Info("There is no pairing");
  Log::Info("The controller is connected: {}", pairing->Connected);
  try {
    Log::Info("It belongs to the signed-in user: {}", pairing->IsAccountUser());
  } catch (const std::exception&) {
    Log::Info("Its owner could not be found out");
  }
}

}  // namespace

void GameManager::Describe(TypeInfo<GameManager>& type) {
  type.Required("pauseMenu", &GameManager::pauseMenu)
      .Field("statsReporter", &GameManager::statsReporter)
      .Field("pairingHandlingSuspended", &GameManager::pairingHandlingSuspended)
      .Field("currentLanguage", &GameManager::currentLanguage)
      .Field("languages", &GameManager::languages)
      .Property(
          "saveText", [](const GameManager& manager) { return manager.saveText.text(); },
          [](GameManager& manager, const std::string& text) { manager.saveText = text; })
      .Field("loadOnStart", &GameManager::loadOnStart)
      .Required("defaultSave", &GameManager::defaultSave)
      .Field("alternateSave", &GameManager::alternateSave)
      .Required("rankTable", &GameManager::rankTable)
      .Required("statusText", &GameManager::statusText)
      .Required("animator", &GameManager::animator)
      .Hook("SetPaused", &GameManager::SetPaused)
      .Hook("SetBusy", &GameManager::SetBusy)
      .Hook("Quit", &GameManager::Quit)
      .Hook("LogAndLoadScene", &GameManager::LogAndLoadScene)
      .Hook("SaveGame", &GameManager::SaveGame)
      .Hook("LoadGame", &GameManager::LoadGame)
      .Hook("ResetSave", &GameManager::ResetSave)
      .Hook("ParseSave", &GameManager::ParseSave)
      .Hook("UseAlternateSaveText", &GameManager::UseAlternateSaveText)
      .Hook("SetLanguage", &GameManager::SetLanguage);
}

bool GameManager::IsGameplayActive() { return Instance && !Instance->paused && !Instance->busy; }

// A static function, so the state goes to `Instance`, which must exist. The flag and the time
// scale change together; setting `paused` alone would leave time running.
void GameManager::SetPaused(bool paused) {
  Instance->paused = paused;
  Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

// Unlike a pause, this leaves the time scale alone, so animation goes on while `IsGameplayActive`
// is false.
void GameManager::SetBusy(bool busy) {
  Instance->busy = busy;
  Instance->animator->SetBool(kBusyParameter, busy);
}

void GameManager::Quit() { Application::Quit(); }

void GameManager::LogAndLoadScene(const std::string& reason) {
  Log::Info("Returning to the title: {}", reason);
  SceneManager::LoadScene(kTitleScene);
}

void GameManager::Awake() {
  // The manager survives scene loads, so a scene that holds another copy creates a second one. The
  // first keeps its place, and the newcomer goes before it subscribes to anything.
  if (Instance) return Destroy(gameObject());
  Instance = this;
  DontDestroyOnLoad(gameObject());
  SelectedEntryEvents::Select(0);
  StartServices();

  // Outside local mode the load waits for the storage service, whose `Enabled` event calls
  // `LoadGame`.
  if (!IsLocalMode()) return;
  if (loadOnStart) LoadGame();
  ValidateUpgradePoints();
}

void GameManager::Start() {
  if (IsLocalMode()) StartCoroutine(JoystickCursorRoutine());
}

void GameManager::Update() {
  if (IsLocalMode()) return;
  OnlineServicesManager::Instance()->Tick(Time::deltaTime());
  WriteToStorageWhenFree();
}

void GameManager::OnDestroy() {
  // A duplicate turned away by `Awake` also gets here. It must not shut down the services or clear
  // the `Instance` that belong to the first manager.
  if (Instance != this) return;
  StopServices();
  LocalizationTable::Unload();
  Instance = nullptr;
}

// Each subscription made here is tagged with `this`, and `StopServices` removes it by that tag.
// One added here needs its counterpart there, or its handler would outlive the manager.
void GameManager::StartServices() {
  const auto services = OnlineServicesManager::Instance();
  if (!services->IsInitialised()) services->Init();
  Log::Info("The game manager is starting");

  services->SystemEvents->SystemEventRaised.Subscribe(this, OnSystemEvent);
  SaveStorageService& storage = *services->SaveStorage;
  storage.Enabled.Subscribe(this, LoadGame);
  storage.ReadCompleted.Subscribe(this, [this](const auto& read) { OnStorageRead(read); });
  storage.WriteCompleted.Subscribe(this, [this](const auto& write) { OnStorageWrite(write); });
  // The pairing service may be absent, so it is tested both here and when unsubscribing.
  if (services->Pairing) {
    services->Pairing->PairingChanged.Subscribe(
        this, [this](const SharedPairing& pairing) { OnPairingChanged(pairing); });
  }
}

// The handlers stay subscribed through both waits, so a completion raised meanwhile still reaches
// `OnStorageWrite`. The shutdown comes last because the steps before it use the services.
void GameManager::StopServices() {
  const auto services = OnlineServicesManager::Instance();
  SaveStorageService& storage = *services->SaveStorage;
  // A save that was waiting its turn still gets it.
  storage.WaitUntilIdle();
  WriteToStorageWhenFree();
  // Waits again, now for the write that the line above may have started; shutting down sooner
  // could cut it off.
  storage.WaitUntilIdle();

  services->SystemEvents->SystemEventRaised.Unsubscribe(this);
  storage.Enabled.Unsubscribe(this);
  storage.ReadCompleted.Unsubscribe(this);
  storage.WriteCompleted.Unsubscribe(this);
  if (services->Pairing) services->Pairing->PairingChanged.Unsubscribe(this);
  services->Shutdown();
}

void GameManager::OnSystemEvent(SystemEventKind kind) { Log::Info("System event: {}", kind); }

void GameManager::OnPairingChanged(const SharedPairing& pairing) {
  GameObject& menu = pauseMenu->gameObject();
  const bool menuShown = menu.activeInHierarchy();
  Log::Info("The pairing has changed; the pause menu is shown: {}", menuShown);
  LogPairing(pairing);
  if (pairingHandlingSuspended || !pairing) return;

  // The menu's visibility records whether a disconnection has been handled, so repeated notices do
  // nothing: a second disconnection finds the menu shown, and a second connection finds it hidden.
  if (pairing->Connected && menuShown) {
    menu.SetActive(false);
    SetPaused(false);
    Log::Info("The controller is back");
    // The menu is hidden by now, so if this call raises `PairingChanged` again for the connected
    // pairing, neither branch acts and there is no loop.
    OnlineServicesManager::Instance()->Pairing->SetPairing(pairing);
  } else if (!pairing->Connected && !menuShown) {
    menu.SetActive(true);
    SetPaused(true);
  }
}

Routine GameManager::JoystickCursorRoutine() {
  while (true) {
    // An unplugged pad leaves an empty name behind.
    const auto pads = Input::GetJoystickNames();
    // Only the last name decides: {"Pad", ""} shows the cursor and {"", "Pad"} hides it. With no
    // names at all the cursor is left as it was.
    if (!pads.empty()) Cursor::SetVisible(pads.back().empty());
    // This wait runs on scaled time, so the check stands still while the game is paused.
    co_await WaitForSeconds{kCursorCheckSeconds};
  }
}

}  // namespace hedgelight
