#pragma once

#include <memory>
#include <string>

#include "platform/services/platform_service.h"

namespace hedgelight {

class PlatformUserId;

/// Empty where there is no user.
using SharedUser = std::shared_ptr<PlatformUserId>;

/// Who is playing, as the platform knows them.
class PlatformUserId {
 public:
  static constexpr std::string_view kLocalUser = "local";
  static SharedUser Create();
  virtual ~PlatformUserId() = default;

  std::string Id{kNoneMarker};

  virtual std::string Describe() const { return "User " + Id; }
  /// Makes this the local user.
  virtual void Reset() { Id = kLocalUser; }
  virtual SharedUser Clone() const { return std::make_shared<PlatformUserId>(*this); }
  virtual bool Equals(const SharedUser& other) const { return other && other->Id == Id; }
};

/// For the log, which must cope with a missing user.
inline std::string_view IdOf(const SharedUser& user) { return user ? user->Id : kNoneMarker; }

}  // namespace hedgelight
