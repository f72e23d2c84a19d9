/*
 * Passes one type registry through the layers in turn, platform first and tools last, so that the
 * engine needs only a single callback.
 */
#include "app/game_components.h"

#include "core/core_components.h"
#include "gameplay/gameplay_components.h"
#include "platform/platform_components.h"
#include "tools/tools_components.h"
#include "ui/ui_components.h"

namespace hedgelight {

void RegisterGameComponents(TypeRegistry& types) {
  RegisterPlatformComponents(types);
  RegisterCoreComponents(types);
  RegisterGameplayComponents(types);
  RegisterUiComponents(types);
  RegisterToolsComponents(types);
}

}  // namespace hedgelight
