#pragma once

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Changes the game's speed in steps of ten percent. The minus key returns to normal.
class TimeScaleHotkeys : public Component {
 public:
  KeyCode fasterKey = KeyCode::Alpha0;
  KeyCode slowerKey = KeyCode::Alpha9;  ///< From above normal speed, it falls straight to normal.
  float speedPercent = 100.0f;

  static void Describe(TypeInfo<TimeScaleHotkeys>& type);

  void Update() override;

 private:
  void SetSpeed(float percent);
};

}  // namespace hedgelight
