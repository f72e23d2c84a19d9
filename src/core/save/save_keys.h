#pragma once

#include <string_view>

namespace hedgelight {

/// The keys of the save's root object. Any of them may be missing, and then reads as 0, false or
/// empty. Arrays "by level" go by the level index, which counts from 0.
struct SaveKey {
  using Name = std::string_view;

  static constexpr Name kLevelsCleared = "levelsCleared";          ///< By level: 1 once cleared.
  static constexpr Name kBestRecords = "bestRecords";              ///< By level: see RecordKey.
  static constexpr Name kFirstClearRecords = "firstClearRecords";  ///< By level: see RecordKey.
  static constexpr Name kHighlights = "highlights";                ///< By level: a flag.
  static constexpr Name kSecretFlags = "secretFlags";              ///< By secret id: 1 once found.

  static constexpr Name kTotalScore = "totalScore";    ///< Decides the rank.
  static constexpr Name kSpentPoints = "spentPoints";  ///< The share of it spent in the shop.
  static constexpr Name kTotalAttempts = "totalAttempts";
  static constexpr Name kTotalPickups = "totalPickups";

  static constexpr Name kItemStates = "itemStates";      ///< By item: an ItemState.
  static constexpr Name kItemUpgrades = "itemUpgrades";  ///< By item: its level, 0 to 5.
  static constexpr Name kItemExtras = "itemExtras";      ///< Only ever removed, by a new game.

  static constexpr Name kShopItems = "shopItems";      ///< The ids of what was bought, as texts.
  static constexpr Name kAccessories = "accessories";  ///< Four accessory ids; -1 is none.
  static constexpr Name kSpecialAccessory = "specialAccessory";
  static constexpr Name kHeardTracks = "heardTracks";  ///< By track: 1 once heard.
  static constexpr Name kCreditsSeen = "creditsSeen";

  static constexpr Name kLanguage = "language";            ///< Into GameManager::languages.
  static constexpr Name kMusicVolume = "musicVolume";      ///< 0 to 1.
  static constexpr Name kEffectsVolume = "effectsVolume";  ///< 0 to 1.
};

/// A level whose best run reaches this percentage is complete.
inline constexpr int kCompletePercent = 100;

/// The keys of one level's record.
struct RecordKey {
  using Name = std::string_view;

  static constexpr Name kTime = "time";      ///< Seconds.
  static constexpr Name kPoints = "points";  ///< Pickups collected.
  static constexpr Name kTargetsFound = "targetsFound";
  static constexpr Name kSecrets = "secrets";
  static constexpr Name kMisses = "misses";
  static constexpr Name kStreak = "streak";
  static constexpr Name kPercent = "percent";  ///< May exceed `kCompletePercent`.
  static constexpr Name kCleared = "cleared";  ///< Best records only: 1 once it holds a real run.
};

/// The keys of the rank table, whose entries run from the lowest rank up.
struct RankKey {
  using Name = std::string_view;

  static constexpr Name kRanks = "ranks";
  static constexpr Name kScore = "score";  ///< The total at which the player leaves this rank.
  static constexpr Name kUpgradePoints = "upgradePoints";
  static constexpr Name kLives = "lives";  ///< At the start of a level.
};

/// The numbers stored under `SaveKey::kItemStates`.
struct ItemState {
  static constexpr int kLocked = 0;
  static constexpr int kUnlocked = 1;
  static constexpr int kEquipped = 2;
};

}  // namespace hedgelight
