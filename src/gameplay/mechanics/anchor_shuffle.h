#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// Moves some objects from anchor to anchor every half minute of the level's clock. The anchors are
/// its children, and must outnumber the objects.
class AnchorShuffle : public Component {
 public:
  /// The first child of each blinks, ever faster, before a move.
  std::vector<Ref<GameObject>> objects;

  /// Gives every object an anchor of its own, and never the one that it is on.
  void Shuffle();
  /// How many anchors further on the search for a free one begins. It grows with time and misses.
  static int ShuffleOffset();

  static void Describe(TypeInfo<AnchorShuffle>& type);

  void Start() override { Shuffle(); }
  void Update() override;

  std::vector<int> slots;  ///< By object: the anchor that it is on.
  bool blinking = false;

 private:
  void ShowBlinkers(bool show);
};

}  // namespace hedgelight
