/*
 * Reads the hotkeys at each update and turns them into a time scale. Steps start from
 * speedPercent, not from the scale in force.
 */
#include "tools/readouts/time_scale_hotkeys.h"

#include "core/timers/game_time_util.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kNormalPercent = 100.0f;
constexpr float kStepPercent = 10.0f;

}  // namespace

void TimeScaleHotkeys::Describe(TypeInfo<TimeScaleHotkeys>& type) {
  type.Field("fasterKey", &TimeScaleHotkeys::fasterKey)
      .Field("slowerKey", &TimeScaleHotkeys::slowerKey)
      .Field("speedPercent", &TimeScaleHotkeys::speedPercent);
}

void TimeScaleHotkeys::Update() {
  if (Input::GetKeyDown(fasterKey)) {
    // No upper limit applies on this side.
    SetSpeed(speedPercent + kStepPercent);
  } else if (Input::GetKeyDown(slowerKey)) {
    // From 130 this gives 120, which is cut to 100. At 0 it stays at 0.
    SetSpeed(Mathf::Clamp(speedPercent - kStepPercent, 0.0f, kNormalPercent));
  } else if (Input::GetKeyDown(KeyCode::Minus)) {
    SetSpeed(kNormalPercent);
  }
}

void TimeScaleHotkeys::SetSpeed(float percent) {
  speedPercent = percent;
  // 110 percent becomes a scale of 1.1.
  GameTimeUtil::SetTimeScale(percent / kNormalPercent);
}

}  // namespace hedgelight
