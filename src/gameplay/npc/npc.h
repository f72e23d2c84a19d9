#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class CharacterMotor;

enum class NpcState {
  Patrol,
  Investigate,  ///< Walks to `targetPoint`.
  Chase,
  Held,  ///< Another component drives it.
};
constexpr std::string_view EnumNames(NpcState) { return "Patrol Investigate Chase Held"; }

/// What every character but the player has in common. The level, the music and the indicators find
/// them all in the registry.
class Npc : public Component {
 public:
  /// Every enabled character, in the order of enabling.
  static inline std::vector<Ref<Npc>> Registry;
  /// Some characters play differently while this is set.
  static inline bool StaticMode = false;

  Ref<CharacterMotor> motor;
  NpcState state = NpcState::Patrol;
  Event<> onAlerted;
  Event<> onCalmed;
  Event<> onSummoned;
  Event<> onLevelEvent;
  float busyTime = 0.0f;          ///< Seconds for which it stays frozen.
  Ref<GameObject> marker;         ///< Optional. The level shows and hides all of them together.
  Ref<GameObject> freeIndicator;  ///< Shown while it is not busy.
  bool hideFreeIndicator = false;
  bool clearBusy = false;  ///< Nothing can keep it busy.
  bool standStill = false;
  std::string group;
  Event<> onGroupEvent;

  void SetAlerted(bool alert);
  void AddBusyTime(float seconds) { busyTime += seconds; }
  bool IsBusy() const { return busyTime > 0.0f; }
  /// Its home is its motor's parent. The state stays, and no event fires.
  void ReturnHome();
  void UpdateBusy();

  /// An empty name stands for every group.
  static void InvokeGroupEvent(const std::string& groupName);
  static void SetStaticMode(bool isStatic);

  /// Walks a copy of the registry, since a visit may enable or disable characters.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    for (const Ref<Npc>& npc : std::vector(Registry)) visit(*npc);
  }

  static void Describe(TypeInfo<Npc>& type);
  static void ResetStatics() { StaticMode = false; }

  void OnEnable() override { Registry.push_back(this); }
  void Update() override { UpdateBusy(); }
  void OnDisable() override;
  void OnDrawGizmos() override;

  bool alerted = false;  ///< It runs.
  Vector3 targetPoint;   ///< Where it last saw the player, or was called to. Zero for nowhere.
};

}  // namespace hedgelight
