#pragma once

#include "platform/services/platform_user_id.h"

namespace hedgelight {

class UserPairing;

/// Empty where there is no pairing.
using SharedPairing = std::shared_ptr<UserPairing>;
using UserPairingHandler = Signal<const SharedPairing&>;

/// A user and the state of the controller in their hands.
class UserPairing {
 public:
  static SharedPairing Create();
  virtual ~UserPairing() = default;

  SharedUser User = PlatformUserId::Create();
  bool Connected = false;

  virtual std::string Describe() const;
  /// The clone shares `User` with this pairing.
  virtual SharedPairing Clone() const;
  /// Compares the users only.
  virtual bool Equals(const UserPairing* other) const;

  bool IsCurrentPairing() const;
  bool IsAccountUser() const;
};

/// Knows which user holds the controller.
class UserPairingService : public PlatformService {
 public:
  static constexpr int kId = 5;
  static constexpr std::string_view kName = "Pairing";
  static std::unique_ptr<UserPairingService> Create();

  SharedPairing CurrentPairing = UserPairing::Create();
  UserPairingHandler PairingChanged;  ///< The platform lost or regained a controller.
  UserPairingHandler PairingSet;      ///< Carries a copy of each pairing that becomes current.

  /// Makes a copy of `pairing` current. Ignores a missing one.
  void SetPairing(const SharedPairing& pairing);

  void LogPairing() const;
  std::string Describe() const override;

 private:
  std::string DescribePairing() const;
};

}  // namespace hedgelight
