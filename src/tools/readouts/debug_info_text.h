#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// Shows where the player, the checkpoint and the camera's target are, and warns when the player is
/// missing or off the checkpoint. It is for chasing respawns that go wrong.
class DebugInfoText : public Component {
 public:
  Ref<Text> debugText;

  static void Describe(TypeInfo<DebugInfoText>& type);

  void Update() override;

 private:
  static std::string Report();
};

}  // namespace hedgelight
