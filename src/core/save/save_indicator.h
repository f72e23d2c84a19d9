#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Shows a small sign for a few seconds after the game has saved.
class SaveIndicator : public Component {
 public:
  /// The first to wake.
  static inline Ref<SaveIndicator> Instance;

  Ref<GameObject> indicator;

  void Show();
  void Hide();

  static void Describe(TypeInfo<SaveIndicator>& type);

  void Awake() override;
};

}  // namespace hedgelight
