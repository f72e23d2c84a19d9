#pragma once

#include <string_view>
#include <vector>

#include "core/events/event_relay.h"
#include "engine/math/color.h"

namespace hedgelight {

class JukeboxTrackButton;
class MusicPlayer;
class Selectable;
class Text;

/// A list over the music player's tracks, which unlock with the first four levels. A track started
/// here plays on after leaving. The relay's event is the way back.
class JukeboxMenu : public EventRelay {
 public:
  static constexpr int kNone = -1;

  Event<> trackSelected;
  Event<> lockedSelected;
  Ref<MusicPlayer> musicPlayer;  ///< Needs a track for every button.
  Ref<Selectable> playButton;
  Ref<Selectable> stopButton;
  Ref<Text> selectedText;  ///< Optional. Names the chosen track.

  static Color TintFor(std::string_view categoryKey);
  /// `kNone` unless the key names one of the first four levels.
  static int LevelIndexFor(std::string_view levelKey);

  void Build();
  void OnTrackClicked(int index);
  void Play();
  void Stop();
  void Back();

  /// Never locks a track again.
  void RefreshUnlocks();
  void UnlockIfSpent();
  void UnlockByLevelKey(std::string_view levelKey);
  void UnlockTrack(int index);

  static void Describe(TypeInfo<JukeboxMenu>& type);

  void OnEnable() override;

  std::vector<Ref<JukeboxTrackButton>> buttons;  ///< In the order of their names, one a track.
  bool playing = false;
  int selected = kNone;

 private:
  void LabelButtons();
  void Choose(int index);
  void SetPlaying(bool nowPlaying);
};

}  // namespace hedgelight
