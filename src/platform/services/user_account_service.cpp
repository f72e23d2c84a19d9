/*
 * Switches the signed-in user and describes it, with a marker where there is none.
 */
#include "platform/services/user_account_service.h"

#include "engine/host/log.h"

namespace hedgelight {

void UserAccountService::SetUser(const SharedUser& user) {
  if (!user) return;
  // Taken before the switch, since the event carries the old user too.
  const SharedUser previous = GetUser();
  CurrentUser = user->Clone();
  // Resets the copy, so that the caller's own object is not the one reset.
  CurrentUser->Reset();
  Log::Info("Signed in: {}", DescribeUser());
  UserChanged.Emit(previous, GetUser());
}

void UserAccountService::LogUser() const { Log::Info("Account: [{}]", DescribeUser()); }

std::string UserAccountService::Describe() const {
  return Format("{}, [{}]", DescribeState(kName), DescribeUser());
}

std::string UserAccountService::DescribeUser() const {
  return CurrentUser ? CurrentUser->Describe() : std::string(kNoneMarker);
}

}  // namespace hedgelight
