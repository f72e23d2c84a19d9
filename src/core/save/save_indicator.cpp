/*
 * Switches the indicator object on and has a delayed call to Hide switch it off.
 */
#include "core/save/save_indicator.h"

#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kShownSeconds = 3.0f;

}  // namespace

void SaveIndicator::Describe(TypeInfo<SaveIndicator>& type) {
  type.Required("indicator", &SaveIndicator::indicator)
      .Hook("Show", &SaveIndicator::Show)
      .Hook("Hide", &SaveIndicator::Hide);
}

void SaveIndicator::Show() {
  // Without this, a Show made 2 seconds after another would be cut off by the earlier call 1
  // second later.
  CancelInvoke("Hide");
  indicator->SetActive(true);
  Invoke("Hide", kShownSeconds);
}

void SaveIndicator::Hide() { indicator->SetActive(false); }

void SaveIndicator::Awake() {
  if (!Instance) Instance = this;
}

}  // namespace hedgelight
