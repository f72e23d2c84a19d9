#pragma once

namespace hedgelight {

class TypeRegistry;

/// Makes this layer's components known to scene files.
void RegisterToolsComponents(TypeRegistry& types);

}  // namespace hedgelight
