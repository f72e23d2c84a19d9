// What the game manager works out from the save: rank, upgrades and settings.

#include <cmath>

#include "core/game_manager.h"
#include "core/save/save_arrays.h"
#include "engine/audio/audio_mixer.h"
#include "engine/host/log.h"
#include "engine/math/mathf.h"

namespace hedgelight {
namespace {

constexpr int kItemCount = 2;
constexpr std::string_view kDefaultUpgrades = R"({"defaultUpgrades": [0, 0]})";
// Used for a volume of zero or less, for which the logarithm gives no finite number.
constexpr float kSilentDecibels = -80.0f;

// A new game keeps whatever is not listed here, such as the volumes, the language and the best
// records.
constexpr std::string_view kForgottenByNewGame[] = {
    SaveKey::kLevelsCleared, SaveKey::kHighlights, SaveKey::kSecretFlags, SaveKey::kItemStates,
    SaveKey::kItemUpgrades,  SaveKey::kItemExtras, SaveKey::kTotalScore};

// A volume of 1 gives 0 dB, 0.5 gives about -6 dB and 0.1 gives -20 dB. Not-a-number fails the
// comparison and comes out silent.
float ToDecibels(float volume) {
  return volume > 0.0f ? 20.0f * std::log10(volume) : kSilentDecibels;
}

void SetMixer(Volumes volumes) {
  AudioMixer::SetFloat(AudioMixer::kMusicVolume, ToDecibels(volumes.music));
  AudioMixer::SetFloat(AudioMixer::kEffectsVolume, ToDecibels(volumes.effects));
}

void StoreVolumes(Volumes volumes) {
  GameManager::EditSave([volumes](const JsonNode& save) {
    save.Set(SaveKey::kMusicVolume, volumes.music);
    save.Set(SaveKey::kEffectsVolume, volumes.effects);
  });
}

}  // namespace

// Changes the save text in memory; storage sees the result at the next SaveGame. The removed keys
// then read as zero or empty.
void GameManager::ResetSave() {
  EditSave([](const JsonNode& save) {
    for (const std::string_view key : kForgottenByNewGame) save.Remove(key);
  });
  Log::Info("The save has been reset for a new game");
}

JsonView GameManager::Ranks() {
  return Instance->rankCache_.Read(Instance->rankTable->text)[RankKey::kRanks];
}

// Climbs while the total has reached the score at which the current rank ends. With scores 100,
// 250 and 500, a total of 99 gives rank 0 and a total of 250 gives rank 2. The last entry's score
// is never compared, so the index stays inside the table; an empty table gives 0.
int GameManager::CurrentRankIndex() {
  // Asking for the rank can therefore edit the save: a missing total is stored as 0 first.
  if (ReadSave()[SaveKey::kTotalScore].CountsAsNull()) {
    EditSave([](const JsonNode& save) { save.Set(SaveKey::kTotalScore, 0); });
  }
  const int total = ReadSave()[SaveKey::kTotalScore].AsInt();
  const JsonView ranks = Ranks();
  int rank = 0;
  while (rank < ranks.Count() - 1 && total >= ranks[rank][RankKey::kScore].AsInt()) ++rank;
  return rank;
}

int GameManager::RankBudget() {
  return Ranks()[CurrentRankIndex()][RankKey::kUpgradePoints].AsInt();
}

int GameManager::ValidateUpgradePoints() {
  // Summed as a double, which no edited save can overflow.
  double remaining = RankBudget();
  bool levelsExist = true;
  for (const JsonView level : ReadSave()[SaveKey::kItemUpgrades]) {
    // Checked apart from the sum, because a negative level would add points and so pass the budget
    // test.
    levelsExist &= level.AsInt() >= 0 && level.AsInt() <= kHighestUpgrade;
    remaining -= kUpgradeCost * static_cast<double>(level.AsInt());
  }
  if (remaining < 0) {
    Log::Error("The upgrades cost {} points more than the rank allows; resetting them", -remaining);
  } else if (!levelsExist) {
    Log::Error("An item is at a level that does not exist; resetting the upgrades");
    remaining = RankBudget();
  }
  // Upgrades that pass both tests are left alone. Otherwise the whole array is replaced by the
  // defaults, not trimmed to fit.
  EditSave([&](const JsonNode& save) {
    if (remaining >= 0 && levelsExist) return;
    save.Set(SaveKey::kItemUpgrades, Json::Parse(kDefaultUpgrades)["defaultUpgrades"]);
  });
  return Mathf::TruncateToInt(remaining);
}

// Walks back from the last item to the nearest equipped one and returns the position after it:
// states 2, 1 give 1, states 1, 2 give 2, and no equipped item gives 0.
int GameManager::EquippedItemCount() {
  // A short or missing array is padded first, so that the indexing below stays in range.
  if (ReadSave()[SaveKey::kItemStates].Count() < kItemCount) {
    EditSave([](const JsonNode& save) { PaddedArray(save, SaveKey::kItemStates, kItemCount); });
  }
  const JsonView states = ReadSave()[SaveKey::kItemStates];
  int count = kItemCount;
  while (count > 0 && states[count - 1].AsInt() < ItemState::kEquipped) --count;
  return count;
}

// Reading can also write: when the volumes are unusable, both are replaced by the defaults in the
// save as well as in the result.
Volumes GameManager::GetVolumes() {
  const JsonView save = ReadSave();
  const Volumes stored{save[SaveKey::kMusicVolume].AsFloat(),
                       save[SaveKey::kEffectsVolume].AsFloat()};
  // A volume that is not a finite number is as good as none.
  if (save[SaveKey::kMusicVolume].CountsAsNull() || !std::isfinite(stored.music) ||
      !std::isfinite(stored.effects)) {
    Log::Error("The save has no usable volumes; setting both to full");
    StoreVolumes({});
    return {};
  }
  return stored;
}

void GameManager::SetVolumes(Volumes volumes) {
  Log::Info("Setting the volumes in the save {}", Instance->saveText.text());
  GetVolumes();  // Reports a save that lacks them.
  SetMixer(volumes);
  // Comes after GetVolumes, which may just have stored full volumes that these must replace.
  StoreVolumes(volumes);
}

// Without a stored music volume the mixer keeps its present setting, and GetVolumes gets no chance
// to write defaults.
void GameManager::ApplyStoredVolumes() {
  if (!ReadSave()[SaveKey::kMusicVolume].CountsAsNull()) SetMixer(GetVolumes());
}

// The index is validated before it is stored, so a rejected one leaves the save as it was.
void GameManager::SetLanguage(int index) {
  if (!Instance->SelectLanguage(index)) return;
  EditSave([index](const JsonNode& save) { save.Set(SaveKey::kLanguage, index); });
}

// Changes the language in use but not the save, which lets AdoptSave apply a stored index through
// the same range check.
bool GameManager::SelectLanguage(int index) {
  if (index < 0 || index >= std::ssize(languages)) {
    Log::Error("There is no language number {}; keeping the current one", index);
    return false;
  }
  currentLanguage = languages[index];
  return true;
}

}  // namespace hedgelight
