/*
 * Finds a group's clips by path and plays them by index or at random. Load starts one load per
 * group, either at once or as a coroutine, and both ways fill the same list. ReplaceClips numbers
 * the loads, so a coroutine overtaken by a newer load can tell that the list is no longer its own.
 */
#include "core/audio/sound_bank.h"

#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

std::string VariantPath(std::string_view groupPath, int variant) {
  // Pads the number to two digits: 1 gives _01 and 12 gives _12.
  return Format("{}_{:02}", groupPath, variant);
}

}  // namespace

void SoundBank::Describe(TypeInfo<SoundBank>& type) {
  type.Required("baseName", &SoundBank::baseName)
      .Field("extraNames", &SoundBank::extraNames)
      .Required("audioSource", &SoundBank::audioSource)
      .Field("loadAsynchronously", &SoundBank::loadAsynchronously)
      .Field("asyncStartDelay", &SoundBank::asyncStartDelay)
      .Hook("Load", &SoundBank::Load)
      .Hook("LoadGroup", &SoundBank::LoadGroup)
      .Hook("PlayClip", &SoundBank::PlayClip)
      .Hook("PlayRandom", &SoundBank::PlayRandom);
}

std::string SoundBank::GroupPath(std::string_view group) {
  return Format("{0}/{1}_{0}", kResourceFolder, group);
}

void SoundBank::Load() {
  BeginLoad(baseName);
  for (const std::string& group : extraNames) BeginLoad(group);
}

void SoundBank::LoadGroup(std::string_view group) {
  const std::string groupPath = GroupPath(group);
  // This also raises the load number, so a coroutine still waiting for its clip gives up.
  ReplaceClips();
  if (const auto first = Resources::Load<AudioClip>(VariantPath(groupPath, 1))) {
    AddVariants(first, groupPath);
  } else if (const auto plain = Resources::Load<AudioClip>(groupPath)) {
    clips.push_back(plain);
  } else {
    Log::Error("{} found no sound for the group {}", name(), group);
  }
}

void SoundBank::PlayClip(int index) {
  // The message counts from one, and adding 1LL keeps the sum from overflowing at the largest int.
  if (index < 0 || index >= std::ssize(clips)) {
    return Log::Error("The sound bank has no clip number {}", index + 1LL);
  }
  audioSource->Stop();
  audioSource->clip = At(clips, index);
  audioSource->Play();
}

void SoundBank::PlayRandom() {
  // An empty bank silences the source instead of logging an error.
  if (clips.empty()) return audioSource->Stop();
  PlayClip(Random::Range(0, static_cast<int>(clips.size())));
}

void SoundBank::BeginLoad(const std::string& group) {
  if (!loadAsynchronously) return LoadGroup(group);
  StartCoroutine(SoundBankLoadRoutine(group));
}

// The group is taken by value because the coroutine may outlive the caller's string.
Routine SoundBank::SoundBankLoadRoutine(std::string group) {
  co_await WaitForSecondsRealtime{asyncStartDelay};
  const std::string groupPath = GroupPath(group);
  const std::string firstPath = VariantPath(groupPath, 1);
  // Claimed after the delay, so the routine that gets here last owns the list.
  const int load = ReplaceClips();

  Log::Warning("Requesting the sound {}", firstPath);
  const auto first = Resources::LoadAsync<AudioClip>(firstPath);
  co_await first;
  // Another load may have begun during the wait; adding clips now would mix two groups.
  if (load != latestLoad_) co_return;
  if (first->asset) {
    Log::Warning("The group has variants; loading the rest");
    AddVariants(first->asset, groupPath);
    co_return;
  }

  Log::Warning("The group has no variants; requesting its plain clip");
  const auto plain = Resources::LoadAsync<AudioClip>(groupPath);
  co_await plain;
  if (load != latestLoad_) co_return;
  if (plain->asset) {
    clips.push_back(plain->asset);
  } else {
    Log::Warning("There is no sound {}", groupPath);
  }
}

int SoundBank::ReplaceClips() {
  clips.clear();
  return ++latestLoad_;
}

void SoundBank::AddVariants(Asset<AudioClip> first, std::string_view groupPath) {
  int variant = 1;
  // With _01 to _03 present, the loop adds three clips and stops when _04 fails to load. Those
  // after the first are loaded synchronously, even for a coroutine.
  for (Asset<AudioClip> clip = std::move(first); clip;
       clip = Resources::Load<AudioClip>(VariantPath(groupPath, ++variant))) {
    clips.push_back(clip);
  }
}

}  // namespace hedgelight
