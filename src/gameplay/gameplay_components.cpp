/*
 * Passes this layer's component types to the registry through one function, so that scene files
 * can name them. The list is kept by hand: a new component needs its header among the includes and
 * its type in one of the Add calls, and it should stand in only one of them.
 */
#include "gameplay/gameplay_components.h"

#include "engine/scene/type_registry.h"
#include "gameplay/abilities/blink_ability.h"
#include "gameplay/abilities/boost_ability.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/camera/camera_follow.h"
#include "gameplay/camera/camera_shaker.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/gait_pose.h"
#include "gameplay/characters/ground_surface.h"
#include "gameplay/dialogue/dialogue_typewriter.h"
#include "gameplay/level/attempt_greeter.h"
#include "gameplay/level/collect_target_group.h"
#include "gameplay/level/level_run.h"
#include "gameplay/level/level_target.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/level/trigger_zone.h"
#include "gameplay/mechanics/anchor_shuffle.h"
#include "gameplay/mechanics/jump_sequence.h"
#include "gameplay/mechanics/path_ride.h"
#include "gameplay/mechanics/random_activator.h"
#include "gameplay/mechanics/random_event_pool.h"
#include "gameplay/mechanics/timed_bell_prop.h"
#include "gameplay/npc/facing_indicator.h"
#include "gameplay/npc/intercept_launcher.h"
#include "gameplay/npc/npc.h"
#include "gameplay/npc/npc_water_routine.h"
#include "gameplay/npc/patrol_centre_selector.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/npc/route_follower.h"
#include "gameplay/npc/seeker_npc.h"
#include "gameplay/npc/watcher_npc.h"
#include "gameplay/npc/waypoint_route.h"
#include "gameplay/player/idle_hold_achievement.h"
#include "gameplay/player/player.h"
#include "gameplay/presentation/depth_sort_by_sorting_order.h"
#include "gameplay/presentation/follow_transform.h"
#include "gameplay/presentation/particle_sprite_matcher.h"
#include "gameplay/presentation/scenery_effects.h"
#include "gameplay/presentation/spawned_instance_slot.h"
#include "gameplay/presentation/sprite_effects.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "gameplay/sound/music_variant_player.h"
#include "gameplay/sound/random_sound_player.h"
#include "gameplay/sound/surface_impact_audio.h"

namespace hedgelight {

// Types such as LevelRun and DialogueTypewriter list their own fields and hooks in a static
// Describe, so a new field or hook is added there, while only a new type is added here.
void RegisterGameplayComponents(TypeRegistry& types) {
  types.Add<CharacterMotor, CharacterSkin, GroundSurface>();
  types.Add<Player, IdleHoldAchievement, ChargeAbility, BlinkAbility, BoostAbility>();
  // GreeterLine and PickupMilestone have a Describe too but are not listed: they are plain structs
  // held in the lists of AttemptGreeter and LevelRun, not components that sit on an object.
  // ExtraLifeDisplay is a component but abstract, so only a class derived from it can be created.
  types.Add<LevelRun, AttemptGreeter, DialogueTypewriter, TriggerZone>();
  types.Add<CollectTargetGroup, LevelTarget, MagnetPickup>();
  types.Add<PathRide, JumpSequence, TimedBellProp, AnchorShuffle>();
  types.Add<RandomActivator, RandomEventPool>();
  types.Add<MusicVariantPlayer, SurfaceImpactAudio, RandomSoundPlayer>();
  types.Add<WaypointRoute, RouteFollower, GaitPose, NpcWaterRoutine>();
  types.Add<InterceptLauncher, FacingIndicator, PatrolCentreSelector>();
  types.Add<CameraFollow, CameraShaker>();
  types.Add<DepthSortBySortingOrder, SpriteSheetAnimator, ParticleSpriteMatcher>();
  // Not every type has a header of its own name. SpriteDimmer here and ParallaxLayer below are
  // among those that share one, so the includes can't be matched to this list one for one.
  types.Add<SpriteMaskSync, DirectionalSprite, FlipXMirror, SpriteDimmer>();
  types.Add<ParallaxLayer, UvScroller, LightFade, FollowTransform, SpawnedInstanceSlot>();
  types.Add<Npc, PatrolNpc>();
  types.Add<WatcherNpc, SeekerNpc>();
}

}  // namespace hedgelight
