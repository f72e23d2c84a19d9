#include "tools/tools_components.h"

#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterToolsComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
}

}  // namespace hedgelight
