/*
 * Shows a random candidate whenever its countdown has run out while `watched` exists and is
 * inactive. The countdown runs just in those spells, so it pauses when `watched` comes back. The
 * sprite's flip is updated every frame regardless.
 */
#include "gameplay/mechanics/random_activator.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/host/time.h"
#include "engine/scene/random_pick.h"
#include "engine/scene/type_info.h"
#include "gameplay/level/append_children.h"

namespace hedgelight {

void RandomActivator::Describe(TypeInfo<RandomActivator>& type) {
  type.Required("spriteRenderer", &RandomActivator::spriteRenderer)
      .Required("lookTarget", &RandomActivator::lookTarget)
      .Field("watched", &RandomActivator::watched)
      .Field("delay", &RandomActivator::delay)
      .Field("candidates", &RandomActivator::candidates)
      .Field("candidatesParent", &RandomActivator::candidatesParent);
}

void RandomActivator::Awake() { AppendChildren(candidatesParent, candidates); }

void RandomActivator::Update() {
  spriteRenderer->flipX = lookTarget->position().x > transform().position().x;
  if (!watched || watched->activeSelf()) return;
  // The timer starts at 0, so the first showing is immediate. The frame that uses up the timer
  // still returns; the next one shows.
  if (timer > 0.0f) {
    timer -= Time::deltaTime();
    return;
  }
  PickAtRandom(candidates)->SetActive(true);
  timer = delay.Random();
}

}  // namespace hedgelight
