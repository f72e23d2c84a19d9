/*
 * Passes suspend and resume on to whoever listens on one signal. Each raising method emits its own
 * fixed kind and stores nothing, so nothing here checks that a resume follows a suspend.
 */
#pragma once

#include <memory>

#include "platform/services/enum_name.h"
#include "platform/services/platform_service.h"

namespace hedgelight {

enum class SystemEventKind { Suspended, Resumed };

constexpr std::string_view ToString(SystemEventKind kind) {
  // The names stand in the order of the enumerators, so a new kind needs its name in the same
  // place.
  return EnumName(kind, {"Suspended", "Resumed"});
}

using SystemEventHandler = Signal<SystemEventKind>;

/// Passes on what the platform says about the running game.
class SystemEventService : public PlatformService {
 public:
  static constexpr int kId = 3;
  static constexpr std::string_view kName = "System events";
  static std::unique_ptr<SystemEventService> Create();

  SystemEventHandler SystemEventRaised;

  void RaiseFirst() { SystemEventRaised.Emit(SystemEventKind::Suspended); }
  void RaiseSecond() { SystemEventRaised.Emit(SystemEventKind::Resumed); }

  std::string Describe() const override { return DescribeState(kName); }
};

}  // namespace hedgelight
