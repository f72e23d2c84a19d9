#pragma once

#include "platform/services/platform_user_id.h"

namespace hedgelight {

/// Carries the old user, then the new one.
using UserChangedHandler = Signal<const SharedUser&, const SharedUser&>;

/// Holds the signed-in user and hands out copies.
class UserAccountService : public PlatformService {
 public:
  static constexpr int kId = 10;
  static constexpr std::string_view kName = "User account";
  static std::unique_ptr<UserAccountService> Create();

  SharedUser CurrentUser = PlatformUserId::Create();
  UserChangedHandler UserChanged;

  SharedUser GetUser() const { return CurrentUser ? CurrentUser->Clone() : nullptr; }

  /// Throws `std::bad_cast` if the user is not a `T`.
  template <class T>
  std::shared_ptr<T> GetUserAs() const {
    const SharedUser user = GetUser();
    return user ? std::shared_ptr<T>(user, &dynamic_cast<T&>(*user)) : nullptr;
  }

  /// Signs in a copy of `user`, reset to the local user. Ignores a missing one.
  void SetUser(const SharedUser& user);

  void LogUser() const;
  std::string Describe() const override;

 private:
  std::string DescribeUser() const;
};

}  // namespace hedgelight
