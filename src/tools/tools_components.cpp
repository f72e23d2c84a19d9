/*
 * Registers the component types of the tools folders in one place, with one call for each folder.
 */
#include "tools/tools_components.h"

#include "engine/scene/type_registry.h"
#include "tools/editing/debug_edit_cursor.h"
#include "tools/editing/grid_placement_tool.h"
#include "tools/joystick/joystick_demos.h"
#include "tools/json/json_text_debug_editor.h"
#include "tools/json/json_text_ticker.h"
#include "tools/layout/child_cycler.h"
#include "tools/layout/child_grid_layout.h"
#include "tools/layout/child_renamer.h"
#include "tools/layout/grid_gizmo.h"
#include "tools/readouts/achievement_enum_logger.h"
#include "tools/readouts/debug_info_text.h"
#include "tools/readouts/fps_counter.h"
#include "tools/readouts/time_scale_hotkeys.h"
#include "tools/showcase/movers.h"
#include "tools/showcase/orbit_camera_rig.h"
#include "tools/showcase/prefab_showcase.h"

namespace hedgelight {

// A new tool component needs its header included above and its name in one of these calls, or this
// function leaves it unregistered. The types are template arguments, so a misspelt name or a
// forgotten header stops the build instead of surfacing when a scene loads.
void RegisterToolsComponents(TypeRegistry& types) {
  types.Add<DebugEditCursor, GridPlacementTool>();
  types.Add<DebugInfoText, FpsCounter, TimeScaleHotkeys, AchievementEnumLogger>();
  types.Add<JsonTextDebugEditor, JsonTextTicker>();
  types.Add<ChildGridLayout, GridGizmo, ChildRenamer, ChildCycler>();
  types.Add<PrefabShowcase, OrbitCameraRig, Spinner, Orbiter, PingPongX>();
  types.Add<JoystickDrivenBody, JoystickDemoSettings>();
}

}  // namespace hedgelight
