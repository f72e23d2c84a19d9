#pragma once

#include <string_view>

#include "core/bridges/platform_credentials.h"

namespace hedgelight {

/// Finds the credentials, which may live in another scene, by the name of their object.
class SceneObjectLookup : public Component {
 public:
  static constexpr std::string_view kObjectName = "PlatformCredentials";

  /// Empty until this has started.
  Ref<PlatformCredentials> credentials() const { return credentials_; }

  void Start() override;

 private:
  Ref<PlatformCredentials> credentials_;
};

}  // namespace hedgelight
