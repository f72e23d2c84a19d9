#include "ui/ui_components.h"

#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterUiComponents([[maybe_unused]] TypeRegistry& types) {
  // One topic a line.
}

}  // namespace hedgelight
