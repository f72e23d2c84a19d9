/*
 * Hands the engine's component types to a TypeRegistry in a single call, grouped by area: physics
 * and navigation, animation, drawing, meshes, then sound and video. Types are passed as template
 * arguments, so a new one needs its header here as well as its name in a list.
 */
#include "engine/engine_components.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gizmo_view.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type_registry.h"
#include "engine/video/video_player.h"
#include "engine/widgets/widget_system.h"

namespace hedgelight {

void RegisterEngineComponents(TypeRegistry& types) {
  types.Add<BoxCollider, SphereCollider, Rigidbody, NavMeshSurface, NavMeshObstacle>();
  types.Add<Animation, Animator>();
  types.Add<Camera, Renderer, SpriteRenderer, SpriteMask, ParticleSystem, Light>();
  types.Add<MeshFilter, MeshRenderer, GizmoView>();
  types.Add<AudioListener, AudioSource, VideoPlayer>();
  // Widget components are listed by WidgetSystem itself and go into the same registry.
  WidgetSystem::RegisterComponents(types);
}

}  // namespace hedgelight
