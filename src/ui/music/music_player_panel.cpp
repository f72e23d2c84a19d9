/*
 * Shows the tune picked in the carousel and plays it through the sound bank's audio source. Start
 * works out which tracks are unlocked, and Update then compares the carousel with selectedTrack
 * each frame, changes the title when they differ and refreshes the time and the slider.
 * PlaySelected notes the tune as heard in the save text, which Save later writes out.
 */
#include "ui/music/music_player_panel.h"

#include "core/achievements/achievement_manager.h"
#include "core/audio/sound_bank.h"
#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "core/save/save_arrays.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/helpers/carousel_selector.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

constexpr std::string_view kTitlesKey = "music.tracks";
constexpr std::string_view kLockedTrackKey = "music.locked_track";
constexpr std::string_view kLockedTime = "-:--";

}  // namespace

void MusicPlayerPanel::Describe(TypeInfo<MusicPlayerPanel>& type) {
  type.Required("carousel", &MusicPlayerPanel::carousel)
      .Required("trackIcons", &MusicPlayerPanel::trackIcons)
      .Required("unlockedIcon", &MusicPlayerPanel::unlockedIcon)
      .Required("soundBank", &MusicPlayerPanel::soundBank)
      .Required("controls", &MusicPlayerPanel::controls)
      .Required("titleText", &MusicPlayerPanel::titleText)
      .Required("timeText", &MusicPlayerPanel::timeText)
      .Required("progress", &MusicPlayerPanel::progress)
      .Hook("PlaySelected", &MusicPlayerPanel::PlaySelected)
      .Hook("Save", &MusicPlayerPanel::Save);
}

void MusicPlayerPanel::Start() {
  unlocked.clear();
  for (int level = 0; level < std::ssize(trackIcons); ++level) {
    // Worked out once, so a level completed after Start stays locked here until the panel starts
    // again.
    unlocked.push_back(IsLevelComplete(level));
    if (unlocked.back()) trackIcons[level]->sprite = unlockedIcon;
  }
}

void MusicPlayerPanel::Update() {
  if (carousel->selectedIndex != selectedTrack) OnSelectionChanged();
  controls->interactable = IsSelectionUnlocked();
  // Moving to a locked track also stops the music, because ShowLocked stops the source.
  if (!controls->interactable) return ShowLocked();

  const AudioSource& audio = source();
  // The slider shows the share of the clip that has played: 30 seconds into one of 120 gives 0.25.
  // Without a clip it is 0, which also avoids a null clip's length.
  progress->SetValue(audio.clip ? audio.time() / audio.clip->length() : 0);
  ShowTime();
}

void MusicPlayerPanel::OnSelectionChanged() {
  selectedTrack = carousel->selectedIndex;
  Log::Error("The selection has moved among {} tracks", unlocked.size());
  // The titles are indexed from 0, but a locked track is numbered from 1 for the player, so index
  // 4 reads as 5.
  titleText->SetText(IsSelectionUnlocked()
                         ? At(LocalizationTable::GetLines(kTitlesKey), selectedTrack)
                         : LocalizationTable::FormatLine(kLockedTrackKey, selectedTrack + 1));
}

void MusicPlayerPanel::PlaySelected() {
  if (!IsSelectionUnlocked()) return Log::Error("Track {} is locked", selectedTrack);
  GameManager::EditSave([this](const JsonNode& save) {
    PaddedArray(save, SaveKey::kHeardTracks, kTrackCount).Set(selectedTrack, 1);
  });

  AudioSource& audio = source();
  const Asset<AudioClip>& tune = At(soundBank->clips, selectedTrack);
  // Resuming takes three signs: the source holds this very tune, it is silent, and the slider has
  // left 0, so the tune had got under way. In any other case the tune starts from the beginning,
  // even if it is playing now.
  if (audio.clip == tune && !audio.isPlaying() && progress->value() != 0) {
    audio.UnPause();
  } else {
    audio.Stop();
    audio.clip = tune;
    audio.Play();
  }
  if (AchievementManager::Instance) AchievementManager::Unlock(AchievementId::TrackPlayed);
}

void MusicPlayerPanel::Save() { GameManager::SaveGame(); }

AudioSource& MusicPlayerPanel::source() const { return *soundBank->audioSource; }

bool MusicPlayerPanel::IsSelectionUnlocked() const {
  // The range check covers kNone, a carousel position past the icons, and the time before Start,
  // when the list is empty.
  return selectedTrack >= 0 && selectedTrack < std::ssize(unlocked) && unlocked[selectedTrack];
}

void MusicPlayerPanel::ShowTime() {
  const AudioSource& audio = source();
  timeLine_.clear();
  // While the source plays, both times come from its clip, as in "1:07 / 2:30". Otherwise the
  // selected tune's length stands alone.
  if (audio.isPlaying()) {
    AppendMinutesAndSeconds(timeLine_, audio.time());
    timeLine_ += " / ";
    AppendMinutesAndSeconds(timeLine_, audio.clip->length());
  } else {
    AppendMinutesAndSeconds(timeLine_, At(soundBank->clips, selectedTrack)->length());
  }
  timeText->SetText(timeLine_);
}

void MusicPlayerPanel::ShowLocked() {
  timeText->SetText(kLockedTime);
  progress->SetValue(0);
  source().Stop();
}

}  // namespace hedgelight
