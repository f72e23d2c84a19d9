/*
 * Maps entries of a binding table to keyboard keys and console pad buttons, either of which
 * satisfies a query. The queries read the table by index, while the scheme is only a number kept
 * beside it. `Awake` publishes the instance and takes the first scheme from the platform services,
 * so those must be available by then. In local mode, `Update` lets a bound entry step through the
 * schemes.
 */
#include "core/input/control_scheme_selector.h"

#include <array>

#include "core/local_mode.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "platform/online_services_manager.h"

namespace hedgelight {
namespace {

// Indexed by the value of `ControlScheme`, so the order must match the enum.
constexpr std::array<std::string_view, kControlSchemeCount> kSchemeNames = {"standard", "alternate",
                                                                            "handheld"};

}  // namespace

ControlScheme PlatformControlScheme() {
  const PlatformInfoService& platform = *OnlineServicesManager::Instance()->PlatformInfo;
  if (platform.IsKind2To5()) return ControlScheme::Alternate;
  if (platform.IsKind11Or12()) return ControlScheme::Handheld;
  return ControlScheme::Standard;
}

void ControlBinding::Describe(TypeInfo<ControlBinding>& type) {
  type.Field("id", &ControlBinding::id)
      .Field("key", &ControlBinding::key)
      .Field("padButton", &ControlBinding::padButton);
}

void ControlSchemeSelector::Describe(TypeInfo<ControlSchemeSelector>& type) {
  type.Required("bindings", &ControlSchemeSelector::bindings)
      .Hook("SetScheme", &ControlSchemeSelector::SetScheme)
      .Hook("SetSchemeWrapped", &ControlSchemeSelector::SetSchemeWrapped);
}

bool ControlSchemeSelector::IsHeld(int entry) const {
  const ControlBinding& binding = At(bindings, entry);
  return Input::GetKey(binding.key) || IsConsoleButtonHeld(binding.padButton);
}

bool ControlSchemeSelector::WasPressed(int entry) const {
  const ControlBinding& binding = At(bindings, entry);
  return Input::GetKeyDown(binding.key) || WasConsoleButtonPressed(binding.padButton);
}

Vector2 ControlSchemeSelector::GetMoveVector() const {
  // The axes are worked out separately, so right and up together give {1, 1}, which is longer than
  // 1.
  return {Axis(kRight, kLeft), Axis(kUp, kDown)};
}

void ControlSchemeSelector::SetScheme(int scheme) {
  Log::Info("Control scheme: {}", At(kSchemeNames, scheme));
  scheme_ = static_cast<ControlScheme>(scheme);
}

void ControlSchemeSelector::SetSchemeWrapped(int scheme) {
  // Cycling on from `Handheld` passes 2 + 1 = 3, which is not below the count of 3, so 0,
  // `Standard`, is chosen.
  SetScheme(scheme < kControlSchemeCount ? scheme : 0);
}

void ControlSchemeSelector::Awake() {
  Instance = this;
  SetScheme(static_cast<int>(PlatformControlScheme()));
}

void ControlSchemeSelector::Update() {
  if (IsLocalMode() && WasPressed(kCycleScheme)) SetSchemeWrapped(Scheme() + 1);
}

float ControlSchemeSelector::Axis(int positiveEntry, int negativeEntry) const {
  if (IsHeld(positiveEntry)) return 1.0f;
  return IsHeld(negativeEntry) ? -1.0f : 0.0f;
}

}  // namespace hedgelight
