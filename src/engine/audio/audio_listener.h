#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Where sources with a range are heard from. Of several, the one enabled last counts; with none,
/// distance makes no difference.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hedgelight
