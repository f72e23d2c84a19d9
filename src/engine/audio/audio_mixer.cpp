/*
 * Looks up volumes by name and turns decibels into a factor for samples. The values themselves
 * live in AudioSystem, so a change reaches whatever asks for Gain next.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace hedgelight {
namespace {

float* FindParameter(std::string_view name) {
  if (name == AudioMixer::kEffectsVolume) return &AudioSystem::Get().decibels(MixerGroup::Effects);
  if (name == AudioMixer::kMusicVolume) return &AudioSystem::Get().decibels(MixerGroup::Music);
  return nullptr;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  float* value = FindParameter(parameter);
  if (value) *value = decibels;
  return value != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) {
  const float* value = FindParameter(parameter);
  return value ? std::optional(*value) : std::nullopt;
}

float AudioMixer::Gain(MixerGroup group) {
  const float decibels = AudioSystem::Get().decibels(group);
  // -20 decibels give 0.1 and 0 give 1. Anything above 0 is held to 1, so a group can be turned
  // down but not boosted.
  return decibels > kSilence ? std::pow(10.0f, std::min(decibels, 0.0f) / 20.0f) : 0.0f;
}

}  // namespace hedgelight
