#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_cache.h"
#include "core/json/json_node.h"
#include "core/save/save_keys.h"
#include "engine/scene/component.h"
#include "engine/scene/text_asset.h"

namespace hedgelight {

class Animator;
class CharacterSkin;
class PlatformStatsReporter;
class Text;
class UserPairing;
enum class SystemEventKind;
struct LoadedSave;
struct StorageOperation;

/// Each from 0 (silent) to 1.
struct Volumes {
  float music = 1.0f;
  float effects = 1.0f;
};

/// The one component that lives as long as the game. It starts the platform services and holds the
/// paused and busy state, the save, the language and the rank table. Its static functions act on
/// `Instance`.
class GameManager : public Component {
 public:
  /// Budget points that each upgrade level of an item costs.
  static constexpr int kUpgradeCost = 2;
  static constexpr int kHighestUpgrade = 5;
  static constexpr std::string_view kBusyParameter = "busy";

  static inline Ref<GameManager> Instance;

  Ref<Transform> pauseMenu;  ///< Shown while the player's controller is disconnected.
  Ref<PlatformStatsReporter> statsReporter;
  bool pairingHandlingSuspended = false;
  bool paused = false;  ///< Time stands still. Use `SetPaused`.
  bool busy = false;    ///< Time runs, but a scripted moment has the stage. Use `SetBusy`.
  Asset<TextAsset> currentLanguage;
  std::vector<Asset<TextAsset>> languages;  ///< In the order of the save's language index.
  RevisedText saveText;                     ///< All progress, as JSON. Empty until loaded.
  bool loadOnStart = true;
  Asset<TextAsset> defaultSave;
  Asset<TextAsset> alternateSave;
  Asset<TextAsset> rankTable;
  Ref<Text> statusText;           ///< Tells how the last load or save went.
  Ref<Animator> animator;         ///< Its `kBusyParameter` follows `busy`.
  Ref<CharacterSkin> chosenSkin;  ///< Never saved.

  /// Whether there is a manager, and it is neither paused nor busy.
  static bool IsGameplayActive();
  /// Also sets the time scale, to 0 or 1.
  static void SetPaused(bool paused);
  static void SetBusy(bool busy);
  static void Quit();
  /// Returns to the title at once, without a loading screen.
  static void LogAndLoadScene(const std::string& reason);

  /// The save as it is now, shared with other readers and cheap enough for every frame.
  static JsonView ReadSave();
  /// A tree of the caller's own, to edit and pass to `StoreSave`.
  static JsonNode ParseSave();
  /// Replaces the whole save text, so the last writer wins. Only `SaveGame` reaches the disk.
  static void StoreSave(const JsonView& save);
  /// Parses, edits and stores: `EditSave([](JsonNode save) { save.Set(key, 1); })`. Does nothing
  /// before a save is loaded.
  template <typename Edit>
  static void EditSave(Edit edit) {
    const JsonNode save = ParseSave();
    if (save.IsNothing()) return;
    edit(save);
    StoreSave(save);
  }

  /// Adds the running level's unsaved counters to the totals and writes the save.
  static void SaveGame();
  static void LoadGame();
  /// A new game: forgets cleared levels, secrets, items and score, and keeps records, purchases and
  /// settings. Writes nothing.
  static void ResetSave();
  void UseAlternateSaveText();

  /// The array of rank entries, lowest first; see RankKey.
  static JsonView Ranks();
  static int CurrentRankIndex();
  static int RankBudget();
  /// The budget that the upgrades leave. If that is negative, or an item is at a level that does
  /// not exist, the upgrades are taken back.
  static int ValidateUpgradePoints();
  /// How many item slots are in use: 2 if the second item is equipped, else 1 if the first is.
  static int EquippedItemCount();

  static Volumes GetVolumes();
  /// Applies them to the mixer and keeps them in the save text.
  static void SetVolumes(Volumes volumes);
  /// Texts on screen keep their language until `LocalizedTextLine::RefreshAll`.
  static void SetLanguage(int index);

  static void Describe(TypeInfo<GameManager>& type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartServices();
  void StopServices();
  static void OnSystemEvent(SystemEventKind kind);
  void OnPairingChanged(const std::shared_ptr<UserPairing>& pairing);
  Routine JoystickCursorRoutine();

  void AdoptSave(LoadedSave save);
  void WriteToStorageWhenFree();
  void OnStorageRead(const StorageOperation& read);
  void OnStorageWrite(const StorageOperation& write);
  void ReportWrite(bool succeeded);
  void ShowStatus(std::string_view textKey);
  bool SelectLanguage(int index);
  static void ApplyStoredVolumes();

  bool keepStoredSave_ = false;               ///< It could be neither read nor set aside.
  std::optional<std::string> unwrittenText_;  ///< A save that waits for the platform's storage.
  JsonCache saveCache_;
  JsonCache rankCache_;
};

}  // namespace hedgelight
