#include "engine/engine_components.h"

#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterEngineComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
}

}  // namespace hedgelight
