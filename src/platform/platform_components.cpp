/*
 * Resets the services manager's statics, then adds the input glyph image and table to the type
 * registry it is given.
 */
#include "platform/platform_components.h"

#include "engine/scene/type_registry.h"
#include "platform/glyphs/input_glyph_image.h"
#include "platform/glyphs/input_glyph_table.h"
#include "platform/online_services_manager.h"

namespace hedgelight {

void RegisterPlatformComponents(TypeRegistry& types) {
  OnlineServicesManager::ResetStatics();
  types.Add<InputGlyphImage, InputGlyphTable>();
}

}  // namespace hedgelight
