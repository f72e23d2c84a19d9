#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class CharacterSkin;
class PatrolNpc;

/// Makes a patrol a lurker. Once stirred it rises on the level clock's next ten-second mark, chases
/// and lunges, and sinks again when it has lost sight of the player and is back in water.
class NpcWaterRoutine : public Component {
 public:
  Ref<PatrolNpc> npc;
  float outTime = 0.0f;   ///< Seconds for which it may still stay out.
  bool watching = false;  ///< It is out, and after the player.
  Ref<Component> submergedVisual, emergeVisual, lungeVisual, sinkVisual;
  Ref<GameObject> waterMarker;  ///< Shown while it rests.
  Ref<GameObject> lungeMarker;  ///< The strike. Its up axis points the way of the lunge.
  float attackRange = 3.0f;     ///< World units.
  float attackCooldown = 0.0f;  ///< Seconds. Runs down only while the player is in range.
  Event<> onAlternate;
  bool alternate = false;  ///< It wears its other look, and never sinks.
  Ref<CharacterSkin> alternateSkin;
  Ref<Component> altSubmergedVisual, altEmergeVisual, altLungeVisual, altSinkVisual;
  Coroutine routine;           ///< The rise, sinking or lunge under way.
  bool showExtraPose = false;  ///< The lunge under way ends with the skin's `extraPoseB`.

  /// Ignored while a routine runs.
  void StartEmerge();
  void Submerge();
  void Watch();
  void Lunge();
  void SwitchToAlternate();
  /// Lets the frozen pose draw only while the lurker is out.
  void SyncFrozenPose();
  void EnableExtraPose() { showExtraPose = true; }
  /// Whether it has time left, or is on land.
  bool StaysOut() const;

  static void Describe(TypeInfo<NpcWaterRoutine>& type);

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  CharacterSkin& skin() const;
  void HoldStill();
  void StayUnder();
  void TryLunge();
  /// Puts the visual in the place of the walking or running character.
  void Perform(const Ref<Component>& visual);

  Routine EmergeRoutine();
  Routine AwaitClockMark();
  Routine BreakSurface();
  Routine SinkRoutine();
  Routine LungeRoutine();
  Routine Strike();
  Routine Gloat();
};

}  // namespace hedgelight
