/*
 * Plays up to two one-shots for an impact, one from the common clips and one from those of the
 * ground underfoot, and starts that ground's particles if it has any.
 */
#include "gameplay/sound/surface_impact_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/random_pick.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_skin.h"

namespace hedgelight {

void SurfaceSounds::Describe(TypeInfo<SurfaceSounds>& type) {
  type.Field("label", &SurfaceSounds::label)
      .Required("clips", &SurfaceSounds::clips)
      .Field("particles", &SurfaceSounds::particles);
}

void SurfaceImpactAudio::Describe(TypeInfo<SurfaceImpactAudio>& type) {
  type.Required("skin", &SurfaceImpactAudio::skin)
      .Required("impactSource", &SurfaceImpactAudio::impactSource)
      .Field("commonClips", &SurfaceImpactAudio::commonClips)
      .Field("surfaceSounds", &SurfaceImpactAudio::surfaceSounds)
      .Hook("Play", &SurfaceImpactAudio::Play);
}

void SurfaceImpactAudio::Play() {
  if (!commonClips.empty()) impactSource->PlayOneShot(PickAtRandom(commonClips));
  // The skin's ground code is used directly as an index, so the order of `surfaceSounds` must
  // match the codes, and reordering the list changes which ground makes which sound.
  const SurfaceSounds& surface = At(surfaceSounds, skin->groundCode);
  impactSource->PlayOneShot(PickAtRandom(surface.clips));
  if (surface.particles) surface.particles->Play();
}

}  // namespace hedgelight
