#pragma once

namespace hedgelight {

class TypeRegistry;

/// Makes the components of every layer known to scene files.
void RegisterGameComponents(TypeRegistry& types);

}  // namespace hedgelight
