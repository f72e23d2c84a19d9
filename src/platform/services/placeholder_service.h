#pragma once

#include <memory>

#include "platform/services/platform_service.h"

namespace hedgelight {

/// Follows the services' life cycle and has no operations.
class PlaceholderService : public PlatformService {
 public:
  static constexpr int kId = 11;
  static constexpr std::string_view kName = "Placeholder";
  static std::unique_ptr<PlaceholderService> Create();

  std::string Describe() const override { return DescribeState(kName); }
};

}  // namespace hedgelight
