#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class Sprite;

/// An ability's numbers at one upgrade level.
struct ChargeLevelSettings {
  float chargeSeconds = 7.0f;
  float drainSeconds = 7.0f;
  float value = 7.0f;  ///< The blink's distance, or the boost's speed factor.

  static void Describe(TypeInfo<ChargeLevelSettings>& type);
};

/// An ability's numbers at every level, as a file that a level and the upgrade screen both read.
struct ChargeLevelTable {
  static constexpr AssetKind kAsset{"tables/abilities", ".yaml"};

  std::vector<ChargeLevelSettings> levels;

  static void Describe(TypeInfo<ChargeLevelTable>& type);
};

/// An item's power: it charges while it rests, can be used when full, and drains while active.
class ChargeAbility : public Component {
 public:
  Asset<Sprite> icon;
  int itemIndex = 0;                        ///< Into the save's item states and upgrades.
  std::vector<ChargeLevelSettings> levels;  ///< By upgrade level.
  Event<> onActivated;
  Event<> onDepleted;
  Event<> onReady;
  Event<> onRefused;

  virtual void Use();
  /// Fills a charge that is not full yet.
  void Refill();
  /// Ends whatever has begun to drain or to charge, and starts over from empty.
  void Cancel();

  ChargeLevelSettings& settings() { return At(levels, level); }
  /// Only an equipped item acts, or shows in a slot.
  bool IsEquipped() const;

  static void Describe(TypeInfo<ChargeAbility>& type);

  void Start() override;
  void Update() override;

  int level = 0;
  float charge = 0.0f;  ///< 0 to 1.
  bool ready = false;
  bool active = false;

 protected:
  virtual void OnDepleted();
  virtual void OnFull();
  /// The effect itself, for abilities that have one at the moment of use.
  virtual void Activate() {}

  bool CanActivate() const;
  void Trigger();

 private:
  void ReadLevel();
  /// Fills `levels` from it.
  void SetTable(Asset<ChargeLevelTable> table);

  Asset<ChargeLevelTable> table_;
};

}  // namespace hedgelight
