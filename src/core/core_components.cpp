#include "core/core_components.h"

#include "core/achievements/steam_api_host.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_bank.h"
#include "core/bridges/platform_stats_reporter.h"
#include "core/bridges/scene_object_lookup.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterCoreComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
  types.Add<MusicPlayer, SoundBank>();
  types.Add<PlatformStatsReporter, PlatformCredentials, SceneObjectLookup>();
  types.Add<SteamApiHost>();
}

}  // namespace hedgelight
