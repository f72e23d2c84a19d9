#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// One of several things that may happen. All enabled ones share a single pool.
class RandomEventPool : public Component {
 public:
  static inline std::vector<Ref<RandomEventPool>> members;

  Event<> onPicked;

  /// Fires any one member's event, or nothing when the pool is empty.
  static void FireRandom();

  static void Describe(TypeInfo<RandomEventPool>& type);

  void OnEnable() override { members.push_back(this); }
  void OnDisable() override;
};

}  // namespace hedgelight
