/*
 * Dresses a skin already in the scene in the chosen skin's sprite sheets and particle sprites,
 * swapping assets inside the target instead of replacing objects. Start runs the copy once. Each
 * call reads the choice from the game manager afresh, so a later change of choice shows on the
 * target only after another ApplyChosenLook.
 */
#include "ui/skins/chosen_item_appearance.h"

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

// Pointers to members let one loop reach the same pose in both skins. A pose that is not listed
// keeps the target's own sheet.
constexpr CharacterSkin::Pose CharacterSkin::*kCopiedPoses[] = {
    &CharacterSkin::idle,       &CharacterSkin::walk,       &CharacterSkin::run,
    &CharacterSkin::frozenPose, &CharacterSkin::extraPoseB, &CharacterSkin::extraPoseD};

Ref<ParticleSystem> ItemParticles(const CharacterSkin& skin, int item) {
  // The loop runs over the target's items, and the chosen skin may have fewer, so an index past
  // the end yields null and that item is skipped.
  if (item >= std::ssize(skin.itemVisuals)) return nullptr;
  return At(skin.itemVisuals, item)->GetComponent<ParticleSystem>();
}

}  // namespace

void ChosenItemAppearance::Describe(TypeInfo<ChosenItemAppearance>& type) {
  type.Required("target", &ChosenItemAppearance::target)
      .Hook("ApplyChosenLook", &ChosenItemAppearance::ApplyChosenLook)
      .Hook("PlayChosenClip", &ChosenItemAppearance::PlayChosenClip);
}

void ChosenItemAppearance::ApplyChosenLook() {
  const Ref<CharacterSkin> chosen = GameManager::Instance->chosenSkin;
  if (!chosen) return;

  for (const auto pose : kCopiedPoses) {
    const CharacterSkin::Pose& from = (*chosen).*pose;
    const CharacterSkin::Pose& to = (*target).*pose;
    if (from && to) to->SetSheet(from->sheet);
  }
  for (int item = 0; item < std::ssize(target->itemVisuals); ++item) {
    const Ref<ParticleSystem> from = ItemParticles(*chosen, item);
    const Ref<ParticleSystem> to = ItemParticles(*target, item);
    if (from && to) to->sprite = from->sprite;
  }
}

void ChosenItemAppearance::PlayChosenClip(AudioSource& source) {
  Log::Info("Playing the chosen skin's clip");
  const Ref<CharacterSkin> chosen = GameManager::Instance->chosenSkin;
  if (chosen) source.PlayOneShot(chosen->chosenClip);
}

}  // namespace hedgelight
