#pragma once

#include "platform/services/platform_user_id.h"

namespace hedgelight {

/// The door to a platform's own statistics. A platform that keeps none leaves the hooks empty.
class StatsService : public PlatformService {
 public:
  static constexpr int kId = 2;
  static constexpr std::string_view kName = "Stats";
  static std::unique_ptr<StatsService> Create();

  virtual void IncrementStat(const SharedUser& /*user*/, std::string_view /*stat*/) {}
  virtual void SetStat(const SharedUser& /*user*/, std::string_view /*stat*/, int /*value*/) {}
  virtual void StoreStat(const SharedUser& /*user*/, std::string_view /*stat*/,
                         bool /*incremented*/) {}

  std::string Describe() const override { return DescribeState(kName); }
};

}  // namespace hedgelight
