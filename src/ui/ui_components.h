#pragma once

namespace hedgelight {

class TypeRegistry;

/// Makes this layer's components known to scene files.
void RegisterUiComponents(TypeRegistry& types);

}  // namespace hedgelight
