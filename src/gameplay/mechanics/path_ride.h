#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

class AudioSource;
class ParticleSystem;
class SpriteRenderer;
class SpriteSheetAnimator;

/// Drops a rider onto a path and carries it to the end, with a hop at every corner, taking whatever
/// lies along the way. Then the rider flies off and the ride hides itself, for good.
class PathRide : public Component {
 public:
  Ref<Transform> rider;  ///< Lies flat, with its up axis pointing back the way it came.
  Ref<SpriteRenderer> currentRenderer;  ///< Of the view that shows.
  float speed = 6.0f;                   ///< Units a second.
  /// At most three: for headings up to 80 degrees, up to 100, and beyond.
  std::vector<Ref<SpriteSheetAnimator>> views;
  Ref<Component> endObject;    ///< Its object is shown when the path is finished.
  Ref<GameObject> rideObject;  ///< Shown from the landing until then.
  Ref<AudioSource> rideAudio;  ///< Swells while the rider travels.
  Ref<ParticleSystem> trail;
  Ref<Transform> path;  ///< Its children are the waypoints, in order. At least two.
  std::vector<Ref<GameObject>> collectibles;
  std::vector<Ref<GameObject>> collectEffects;  ///< By collectible: restarted when it is taken.
  /// Optional. On waking, each of its children adds its own first two to the lists above.
  Ref<Transform> loot;

  /// Shows the one view that suits the rider's heading.
  void UpdateView();

  static void Describe(TypeInfo<PathRide>& type);

  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<Transform> goal;
  int goalIndex = 0;
  Coroutine activeRoutine;  ///< Empty while the rider travels.

 private:
  void Travel();
  void TakeCollectibles();

  Routine Intro();
  Routine DropIn();
  Routine Hop();
  Routine TurnToGoal();
  Routine FlyOff();

  float heading() const;
  void SetHeading(float degrees);
  float HeadingToGoal() const;
  /// At 0 the rider is down on the path; at 1 it is twice the size and has faded out.
  void ShowAltitude(float altitude);
  void SetOrderOffset(int offset);
};

}  // namespace hedgelight
