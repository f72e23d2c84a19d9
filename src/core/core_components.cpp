/*
 * Adds the core components to the type registry that the caller passes in. The calls are grouped
 * roughly by the folder the components come from, and one call can take several types. A new
 * component needs its header included above and its name in one of these lists.
 */
#include "core/core_components.h"

#include "core/achievements/achievement_counter.h"
#include "core/achievements/achievement_manager.h"
#include "core/achievements/steam_api_host.h"
#include "core/achievements/steam_stats_tracker.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_bank.h"
#include "core/bridges/platform_asset_swap.h"
#include "core/bridges/platform_resume_hook.h"
#include "core/bridges/platform_stats_reporter.h"
#include "core/bridges/scene_object_lookup.h"
#include "core/events/animator_parameter_setter.h"
#include "core/events/delayed_event.h"
#include "core/events/delayed_trigger.h"
#include "core/events/event_relay.h"
#include "core/events/hidden_while_paused.h"
#include "core/events/mobile_platform_event.h"
#include "core/events/selected_entry_events.h"
#include "core/game_manager.h"
#include "core/input/action_key_trigger.h"
#include "core/input/control_scheme_selector.h"
#include "core/input/key_bindings.h"
#include "core/input/pointer_picture.h"
#include "core/language/list_text_joiner.h"
#include "core/language/localized_text_line.h"
#include "core/language/static_text_label.h"
#include "core/save/save_indicator.h"
#include "core/save/save_value_events.h"
#include "core/scenes/first_scene_loader.h"
#include "core/scenes/persist_across_scenes.h"
#include "core/scenes/scene_event_trigger.h"
#include "core/scenes/scene_loader.h"
#include "core/timers/timed_event_runner.h"
#include "core/timers/timer_manager.h"
#include "core/timers/timer_text.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {

void RegisterCoreComponents(TypeRegistry& types) {
  types.Add<GameManager, SaveIndicator, SaveValueEvents>();
  types.Add<LocalizedTextLine, StaticTextLabel, ListTextJoiner>();
  types.Add<KeyBindings, ControlSchemeSelector, ActionKeyTrigger, PointerPicture>();
  types.Add<SceneLoader, FirstSceneLoader, PersistAcrossScenes, SceneEventTrigger>();
  types.Add<TimerManager, TimerText, TimedEventRunner>();
  types.Add<DelayedTrigger, DelayedEvent, EventRelay, SelectedEntryEvents>();
  types.Add<AnimatorParameterSetter, MobilePlatformEvent, HiddenWhilePaused>();
  // MusicTrack is absent because it is a plain struct held in MusicPlayer's list, not a component.
  types.Add<MusicPlayer, SoundBank>();
  // The header of SceneObjectLookup brings in PlatformCredentials, which has no include of its own
  // above.
  types.Add<PlatformStatsReporter, PlatformCredentials, SceneObjectLookup>();
  types.Add<PlatformAssetSwap, PlatformResumeHook>();
  // SteamApiHost is listed with the others, although its Instance method can also create it from
  // code.
  types.Add<AchievementManager, AchievementCounter, SteamApiHost, SteamStatsTracker>();
}

}  // namespace hedgelight
