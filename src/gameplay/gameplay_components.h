#pragma once

namespace hedgelight {

class TypeRegistry;

/// Makes this layer's components known to scene files.
void RegisterGameplayComponents(TypeRegistry& types);

}  // namespace hedgelight
