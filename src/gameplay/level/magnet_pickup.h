#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// A pickup that flies to the player once it is attracted. Collecting it is the scene's business.
class MagnetPickup : public Component {
 public:
  /// Every pickup that has started. Destroyed ones linger until the next one starts.
  static inline std::vector<Ref<MagnetPickup>> Registry;

  bool attracted = false;

  /// Attracts those within `radius` of five points spread evenly from `start` to `end`.
  static void AttractAlongSegment(Vector3 start, Vector3 end, float radius);
  static void AttractInRadius(Vector3 centre, float radius);

  static void Describe(TypeInfo<MagnetPickup>& type);
  static void ResetStatics();

  void Start() override;
  void Update() override;

 private:
  bool IsWithin(float radius, Vector3 centre) const;

  static inline int lastPruneFrame_ = -1;
};

}  // namespace hedgelight
