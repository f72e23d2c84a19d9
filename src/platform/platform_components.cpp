#include "platform/platform_components.h"

#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterPlatformComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
}

}  // namespace hedgelight
