#pragma once

#include "platform/online_services_manager.h"
#include "platform/platform_components.h"
#include "support/engine_test.h"

namespace hedgelight {

/// An engine with the platform services built but not started, and no game.
class ServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    options.registerComponents = RegisterPlatformComponents;
    EngineTest::SetUp();
    services = OnlineServicesManager::Instance();
  }

  void TearDown() override {
    services->Shutdown();
    EngineTest::TearDown();
  }

  std::shared_ptr<OnlineServicesManager> services;
};

}  // namespace hedgelight
