#pragma once

#include "engine/widgets/widget.h"

namespace hedgelight {

/// Fades or switches off its object and everything under it.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;    ///< Whether its controls can be used.
  bool blocksRaycasts = true;  ///< Whether pointers land on it at all.

  static void Describe(TypeInfo<CanvasGroup>& type);

  /// Whether every group on `object` and above it is interactable.
  static bool AllowInteraction(const GameObject& object);

  void Influence(Surroundings& surroundings) const override;
};

}  // namespace hedgelight
