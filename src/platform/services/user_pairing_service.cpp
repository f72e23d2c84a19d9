/*
 * Compares pairings with the current one and the signed-in user, and replaces the current one. The
 * comparisons go through the OnlineServicesManager instance, so they need it and its services to
 * exist.
 */
#include "platform/services/user_pairing_service.h"

#include "engine/host/log.h"
#include "platform/online_services_manager.h"

namespace hedgelight {

std::string UserPairing::Describe() const {
  return Format("Pairing of {}, connected: {}", IdOf(User), TrueOrFalse(Connected));
}

// Copies only the base part, so a subclass with fields of its own must override this.
SharedPairing UserPairing::Clone() const { return std::make_shared<UserPairing>(*this); }

bool UserPairing::Equals(const UserPairing* other) const {
  // A pairing without a user equals nothing, not even itself.
  return other && User && User->Equals(other->User);
}

bool UserPairing::IsCurrentPairing() const {
  const SharedPairing current = OnlineServicesManager::Instance()->Pairing->CurrentPairing;
  return current && current->Equals(this);
}

bool UserPairing::IsAccountUser() const {
  return User && User->Equals(OnlineServicesManager::Instance()->UserAccount->GetUser());
}

void UserPairingService::SetPairing(const SharedPairing& pairing) {
  if (!pairing) return;
  CurrentPairing = pairing->Clone();
  Log::Info("Controller paired: {}", DescribePairing());
  // Handlers get another copy, so setting its Connected leaves the current pairing alone.
  PairingSet.Emit(CurrentPairing->Clone());
}

void UserPairingService::LogPairing() const { Log::Info("Controller: [{}]", DescribePairing()); }

std::string UserPairingService::Describe() const {
  return Format("{}, [{}]", DescribeState(kName), DescribePairing());
}

std::string UserPairingService::DescribePairing() const {
  return CurrentPairing ? CurrentPairing->Describe() : std::string(kNoneMarker);
}

}  // namespace hedgelight
