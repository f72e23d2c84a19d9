/*
 * Hands out the substitute while one is set, and otherwise a local implementation that lives until
 * exit.
 */
#include "steam/steam_api.h"

#include "steam/local_steam_api.h"

namespace hedgelight {
namespace {

SteamApi* substitute = nullptr;

}  // namespace

SteamApi& SteamApi::Get() {
  static LocalSteamApi local;
  return substitute ? *substitute : local;
}

void SteamApi::Substitute(SteamApi* api) { substitute = api; }

}  // namespace hedgelight
