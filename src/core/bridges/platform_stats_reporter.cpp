/*
 * Changes a stat of the signed-in user and then stores it, through the platform's stats service.
 * Both methods work in that order, and the flag given to StoreStat tells it whether the stat was
 * incremented or set to a value.
 */
#include "core/bridges/platform_stats_reporter.h"

#include "engine/scene/type_info.h"
#include "platform/online_services_manager.h"

namespace hedgelight {

void PlatformStatsReporter::Describe(TypeInfo<PlatformStatsReporter>& type) {
  type.Hook("ReportStat", &PlatformStatsReporter::ReportStat);
}

void PlatformStatsReporter::ReportStat(std::string_view stat) {
  const auto services = OnlineServicesManager::Instance();
  const SharedUser user = services->UserAccount->GetUser();
  services->Stats->IncrementStat(user, stat);
  services->Stats->StoreStat(user, stat, /*incremented=*/true);
}

void PlatformStatsReporter::SetStatValue(std::string_view stat, int value) {
  const auto services = OnlineServicesManager::Instance();
  const SharedUser user = services->UserAccount->GetUser();
  services->Stats->SetStat(user, stat, value);
  services->Stats->StoreStat(user, stat, /*incremented=*/false);
}

}  // namespace hedgelight
