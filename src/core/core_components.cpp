#include "core/core_components.h"

#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterCoreComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
}

}  // namespace hedgelight
