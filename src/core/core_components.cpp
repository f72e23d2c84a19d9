#include "core/core_components.h"

#include "core/audio/music_player.h"
#include "core/audio/sound_bank.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterCoreComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
  types.Add<MusicPlayer, SoundBank>();
}

}  // namespace hedgelight
