#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace hedgelight {

/// Loads the numbered variants of a sound when it wakes, and plays one of them. The group "honk" is
/// the clips bank/honk_bank_01, _02 and so on up to the first gap, or else just bank/honk_bank.
class SoundBank : public Component {
 public:
  static constexpr std::string_view kResourceFolder = "bank";

  std::string baseName;
  /// Loaded after `baseName`. Each group's load replaces `clips`.
  std::vector<std::string> extraNames;
  std::vector<Asset<AudioClip>> clips;
  Ref<AudioSource> audioSource;
  bool loadAsynchronously = false;
  float asyncStartDelay = 0.0f;  ///< Real seconds.

  /// The name of a group's plain clip, which its variants' names begin with.
  static std::string GroupPath(std::string_view group);

  void Load();
  void LoadGroup(std::string_view group);
  /// Logs an error when there is no such clip.
  void PlayClip(int index);
  void PlayRandom();

  static void Describe(TypeInfo<SoundBank>& type);

  void Awake() override { Load(); }

 private:
  void BeginLoad(const std::string& group);
  Routine SoundBankLoadRoutine(std::string group);
  /// Empties the list and returns the number of the load that it now belongs to.
  int ReplaceClips();
  /// Adds `first` and the variants that follow it.
  void AddVariants(Asset<AudioClip> first, std::string_view groupPath);

  int latestLoad_ = 0;
};

}  // namespace hedgelight
