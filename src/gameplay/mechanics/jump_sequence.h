#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class SoundBank;

/// A contest in phases against something that leaps about an arena. In each phase it makes two
/// series of jumps and rests after either; the last jump but one of a series is aimed at the
/// player.
///
/// The objects play their own animations. It is also up to them to show `marker` as they take off,
/// and up to `afterObject` to hide itself.
class JumpSequence : public Component {
 public:
  Ref<GameObject> startEffect;  ///< Restarted as each phase opens.
  Ref<GameObject> actor;        ///< Restarted at every landing.
  Ref<GameObject> restObject;   ///< Takes the actor's place for a rest.
  Ref<GameObject> afterObject;  ///< Takes that one's place when the rest is over.
  Ref<GameObject> marker;       ///< Lies on the next landing spot.
  std::vector<Event<>> phaseStartEvents;
  std::vector<Event<>> phaseEndEvents;  ///< At least as many.
  Ref<Transform> spawnPoints;           ///< Its children are the spots for random landings.
  Ref<SoundBank> jumpSound;

  /// Lands on `mark`, and picks the next one.
  void Jump();

  static void Describe(TypeInfo<JumpSequence>& type);

  void Start() override;

  int phase = 0;
  Vector3 mark;  ///< The next landing spot.

 private:
  Routine JumpSequenceRoutine();
  Routine OpenPhase();
  Routine JumpSeries(int randomJumps);
  Routine Jumps(int count);
  Routine Rest();
  Routine ClosePhase();

  void WakeUp();
  void AimAt(Vector3 spot);
  void AimAtRandom();
};

}  // namespace hedgelight
