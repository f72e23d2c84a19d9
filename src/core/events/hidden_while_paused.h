#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class CanvasGroup;

/// Clears a group of widgets from the screen while the game is paused, so that nothing of play,
/// such as a notice or a prompt, shows through a pause menu. Its objects stay as they are.
class HiddenWhilePaused : public Component {
 public:
  Ref<CanvasGroup> group;

  static void Describe(TypeInfo<HiddenWhilePaused>& type);

  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace hedgelight
