/*
 * Decides from the platform and its region setting whether the menus' two buttons change roles,
 * then writes the new names to each target. Apply tests the condition, while ApplyAlways skips it.
 */
#include "core/bridges/platform_asset_swap.h"

#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "platform/online_services_manager.h"

namespace hedgelight {

void PlatformAssetSwap::Describe(TypeInfo<PlatformAssetSwap>& type) {
  type.Field("targets", &PlatformAssetSwap::targets)
      .Field("firstText", &PlatformAssetSwap::firstText)
      .Field("secondText", &PlatformAssetSwap::secondText)
      .Hook("Apply", &PlatformAssetSwap::Apply)
      .Hook("ApplyAlways", &PlatformAssetSwap::ApplyAlways);
}

bool PlatformAssetSwap::ShouldSwap() {
  const auto services = OnlineServicesManager::Instance();
  const PlatformInfoService& platform = *services->PlatformInfo;
  // Kinds 11 and 12 always swap; kind 3, for example, does so only with the Asia setting.
  return platform.IsKind11Or12() ||
         (platform.IsKind2To4() && services->SystemSettings->SettingA == SystemSettingA::Asia);
}

void PlatformAssetSwap::Apply() {
  if (ShouldSwap()) ApplyAlways();
}

void PlatformAssetSwap::ApplyAlways() {
  for (const Ref<MenuButtons>& target : targets) {
    // Fixed names are assigned, not exchanged, so applying twice changes nothing more.
    target->submitButton = firstText;
    target->cancelButton = secondText;
  }
  Log::Info("Swapped the submit and cancel buttons");
}

}  // namespace hedgelight
