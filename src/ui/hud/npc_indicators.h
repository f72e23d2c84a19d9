#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

class ParticleSpriteMatcher;
class RectTransform;

/// Gives every character two markers. The one on the screen hovers over a character that is near
/// this object's parent, and circles the parent to point at one that is far. The one in the world
/// stands where the character does and copies its pose.
class NpcIndicators : public Component {
 public:
  /// In the order of the characters' registry. The first of each is the template for more, and a
  /// screen marker points down.
  std::vector<Ref<RectTransform>> screenMarkers;
  std::vector<Ref<ParticleSpriteMatcher>> worldMarkers;

  /// Shows so many pairs, making more if need be, and hides the rest.
  void EnsureMarkers(int count);

  static void Describe(TypeInfo<NpcIndicators>& type);

  void Start() override;
  void Update() override;
};

}  // namespace hedgelight
