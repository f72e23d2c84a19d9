#include "gameplay/gameplay_components.h"

#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterGameplayComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
}

}  // namespace hedgelight
