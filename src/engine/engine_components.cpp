#include "engine/engine_components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterEngineComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
  types.Add<AudioListener, AudioSource>();
}

}  // namespace hedgelight
