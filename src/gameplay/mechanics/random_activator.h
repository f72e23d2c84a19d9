#pragma once

#include <vector>

#include "core/events/float_range.h"
#include "engine/scene/component.h"

namespace hedgelight {

class SpriteRenderer;

/// Keeps showing objects at random for as long as another is hidden. It never hides them again.
class RandomActivator : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;  ///< Flipped while `lookTarget` is to the right.
  Ref<Transform> lookTarget;
  Ref<GameObject> watched;  ///< Once it is gone, nothing more is shown.
  FloatRange delay;         ///< Seconds from one showing to the next.
  std::vector<Ref<GameObject>> candidates;
  Ref<Transform> candidatesParent;  ///< Optional. Its children join the list on waking.

  static void Describe(TypeInfo<RandomActivator>& type);

  void Awake() override;
  void Update() override;

  float timer = 0.0f;  ///< Seconds until the next showing.
};

}  // namespace hedgelight
