#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace hedgelight {

class OnlineServicesManager;

using ServiceStateHandler = Signal<>;

/// Stands for a missing value wherever the services deal in texts.
inline constexpr std::string_view kNoneMarker = "<none>";

constexpr std::string_view TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

/// One facility that differs between platforms. Each service class holds the logic they all share
/// and leaves hooks to a platform's subclass, which its static `Create` builds.
class PlatformService {
 public:
  virtual ~PlatformService() = default;

  int Id = 0;  ///< Its place, from 1, in the order of enabling, ticking and disabling.
  ServiceStateHandler Enabled;
  ServiceStateHandler Disabled;

  /// A service that depends on others may put off being enabled until a later tick.
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void Tick(float deltaTime) = 0;

  /// One line of status.
  virtual std::string Describe() const = 0;

  bool IsEnabled() const { return enabled_; }
  /// Raises `Enabled` or `Disabled` only if the state changes.
  void SetEnabled(std::string_view name, bool enabled);

 protected:
  /// How every status line starts.
  std::string DescribeState(std::string_view name) const;

 private:
  std::atomic<bool> enabled_ = false;  ///< The storage worker reads it.
};

inline std::string ToString(const PlatformService& service) { return service.Describe(); }

}  // namespace hedgelight
