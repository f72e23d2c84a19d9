#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace hedgelight {

/// An entry of the jukebox.
struct MusicTrack {
  static constexpr std::string_view kDefaultCategoryKey = "music.category.garden";
  static constexpr std::string_view kDefaultLevelKey = "level_01";

  bool unlocked = false;
  Asset<AudioClip> clip;
  /// In the language table: the track's subtitle. It also picks the tint of the track's button.
  std::string categoryKey{kDefaultCategoryKey};
  std::string levelKey{kDefaultLevelKey};  ///< The level whose clearing unlocks it.

  static void Describe(TypeInfo<MusicTrack>& type);
};

/// Decides what a scene's music source plays. It starts with the default clip, if it has one.
class MusicPlayer : public Component {
 public:
  Ref<AudioSource> audioSource;
  Asset<AudioClip> defaultClip;
  std::vector<MusicTrack> tracks;

  void PlayClip(Asset<AudioClip> clip);
  void PlayDefault();
  void PlayTrack(int index);
  /// Plays the first track whose clip has that name, if there is one.
  void PlayTrackByName(std::string_view clipName);
  /// Goes back to the clip that the last play replaced; one step only.
  void RestorePrevious();
  void Stop();

  static void Describe(TypeInfo<MusicPlayer>& type);

  void Start() override;

 private:
  Asset<AudioClip> previousClip_;
};

}  // namespace hedgelight
