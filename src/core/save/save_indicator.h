#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Shows a small sign for a few seconds after the game has saved.
class SaveIndicator : public Component {
 public:
  /// The first to wake.
  static inline Ref<SaveIndicator> Instance;

  Ref<GameObject> indicator;

  static void Describe(TypeInfo<SaveIndicator>& type);

  void Show();
  void Hide();

  void Awake() override;
};

}  // namespace hedgelight
