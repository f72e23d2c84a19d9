#pragma once

#include <string>
#include <vector>

#include "engine/widgets/menu_buttons.h"

namespace hedgelight {

/// Swaps the menus' submit and cancel buttons where players expect them the other way round.
class PlatformAssetSwap : public Component {
 public:
  std::vector<Ref<MenuButtons>> targets;
  std::string firstText{MenuButtons::kCancel};   ///< The button that submits after the swap.
  std::string secondText{MenuButtons::kSubmit};  ///< The one that cancels.

  static bool ShouldSwap();
  void Apply();
  void ApplyAlways();

  static void Describe(TypeInfo<PlatformAssetSwap>& type);

  void Start() override { Apply(); }
};

}  // namespace hedgelight
