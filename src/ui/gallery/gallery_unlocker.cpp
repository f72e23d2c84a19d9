/*
 * Compares saved progress with fixed thresholds and unlocks the gallery entries that are reached.
 * It only ever unlocks, so running it again changes nothing already open.
 */
#include "ui/gallery/gallery_unlocker.h"

#include "core/game_manager.h"
#include "engine/scene/type_info.h"
#include "ui/gallery/gallery_menu.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

constexpr int kFirstClearEntry = 0;

struct SecretReward {
  int entry;
  int level;
  int secrets;
};
// Each row is checked on its own, so two secrets in level 0 open both entry 1 and entry 2.
constexpr SecretReward kSecretRewards[] = {{.entry = 1, .level = 0, .secrets = 1},
                                           {.entry = 2, .level = 0, .secrets = 2},
                                           {.entry = 3, .level = 1, .secrets = 1},
                                           {.entry = 4, .level = 2, .secrets = 1},
                                           {.entry = 5, .level = 3, .secrets = 1}};

}  // namespace

void GalleryUnlocker::Describe(TypeInfo<GalleryUnlocker>& type) {
  type.Field("gallery", &GalleryUnlocker::gallery).Hook("Refresh", &GalleryUnlocker::Refresh);
}

void GalleryUnlocker::Refresh() {
  if (!gallery) return;
  // Any one level will do: saved values of 0, 1, 0 unlock the entry at the second. Further cleared
  // levels merely unlock it again.
  for (const JsonView cleared : GameManager::ReadSave()[SaveKey::kLevelsCleared]) {
    UnlockIf(*gallery, kFirstClearEntry, cleared.AsInt(), 1);
  }
  for (const auto& [entry, level, secrets] : kSecretRewards) {
    UnlockIf(*gallery, entry, BestRecord(level)[RecordKey::kSecrets].AsInt(), secrets);
  }
}

void GalleryUnlocker::UnlockIf(GalleryMenu& menu, int entry, int value, int threshold) {
  if (value >= threshold) menu.Unlock(entry);
}

}  // namespace hedgelight
