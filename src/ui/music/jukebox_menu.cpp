/*
 * Runs the jukebox list: which tracks are open, which one is chosen and whether one plays. The
 * first OnEnable builds the buttons and later ones only label them again; both then refresh the
 * unlocks and clear the choice. Clicks go through OnTrackClicked to Choose, and Play and Stop act
 * on the music player and go through SetPlaying. Index i means the same track in the buttons and
 * in the player's list, where the unlocked flag is kept.
 */
#include "ui/music/jukebox_menu.h"

#include <algorithm>
#include <array>

#include "core/audio/music_player.h"
#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/helpers/screen_entries.h"
#include "ui/music/jukebox_track_button.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

constexpr std::string_view kNamesKey = "music.tracks";
constexpr std::string_view kDefaultName = "· · ·";
constexpr std::array<std::string_view, 4> kLevelKeys{"level_01", "level_02", "level_03",
                                                     "level_04"};
/// The shop's thanks for a first purchase.
constexpr int kShopTrack = 2;

struct CategoryTint {
  std::string_view key;
  Color tint;
};
constexpr CategoryTint kCategoryTints[] = {{MusicTrack::kDefaultCategoryKey, Color::yellow},
                                           {"music.category.company", Color::yellow},
                                           {"music.category.daring", Color::yellow},
                                           {"music.category.mischief", Color::green},
                                           {"music.category.water", Color::blue},
                                           {"music.category.moonlight", Color::magenta}};

}  // namespace

void JukeboxMenu::Describe(TypeInfo<JukeboxMenu>& type) {
  type.Base<EventRelay>()
      .Field("trackSelected", &JukeboxMenu::trackSelected)
      .Field("lockedSelected", &JukeboxMenu::lockedSelected)
      .Field("musicPlayer", &JukeboxMenu::musicPlayer)
      .Required("playButton", &JukeboxMenu::playButton)
      .Required("stopButton", &JukeboxMenu::stopButton)
      .Field("selectedText", &JukeboxMenu::selectedText)
      .Hook("Play", &JukeboxMenu::Play)
      .Hook("Stop", &JukeboxMenu::Stop)
      .Hook("Back", &JukeboxMenu::Back)
      .Hook("RefreshUnlocks", &JukeboxMenu::RefreshUnlocks)
      .Hook("UnlockTrack", &JukeboxMenu::UnlockTrack);
}

Color JukeboxMenu::TintFor(std::string_view categoryKey) {
  // Looks up the untranslated key, so a change of language leaves the colours alone. A key outside
  // the table gives red.
  const auto* found = std::ranges::find(kCategoryTints, categoryKey, &CategoryTint::key);
  return found == std::end(kCategoryTints) ? Color::red : found->tint;
}

int JukeboxMenu::LevelIndexFor(std::string_view levelKey) {
  const auto found = std::ranges::find(kLevelKeys, levelKey);
  // The position in the list is the level's index, so "level_03" gives 2.
  return found == kLevelKeys.end() ? kNone : static_cast<int>(found - kLevelKeys.begin());
}

void JukeboxMenu::OnEnable() {
  if (buttons.empty()) {
    Build();
  } else {
    LabelButtons();  // The language may have changed.
    SelectFirstEntry(buttons);
  }
  // Has to follow Build, because UnlockTrack ignores an index that has no button yet.
  RefreshUnlocks();
  Choose(kNone);
  // A track started here may still be playing from an earlier visit.
  stopButton->interactable = playing;
}

void JukeboxMenu::Build() {
  // Inactive rows are included, since leaving one out would shift the later buttons onto other
  // tracks.
  buttons = EntriesByName<JukeboxTrackButton>(gameObject(), /*includeInactive=*/true);
  LabelButtons();
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->GetComponent<Button>()->onClick.AddListener(this, [this, i] { OnTrackClicked(i); });
  }
  SelectFirstEntry(buttons);
}

void JukeboxMenu::OnTrackClicked(int index) {
  // A click on a locked track keeps the earlier choice and leaves the play and stop buttons as
  // they were.
  if (!At(musicPlayer->tracks, index).unlocked) return lockedSelected.Invoke();
  trackSelected.Invoke();
  // Choosing enables the play button even while a track plays, so that the player can switch to
  // another one without stopping first.
  Choose(index);
  if (!playing) stopButton->interactable = false;
}

void JukeboxMenu::Play() {
  musicPlayer->PlayTrack(selected);
  SetPlaying(true);
}

void JukeboxMenu::Stop() {
  if (!playing) return;
  musicPlayer->Stop();
  SetPlaying(false);
}

void JukeboxMenu::Back() {
  Invoke();
  // The default tune comes back only if nothing started here is still playing.
  if (!playing) musicPlayer->PlayDefault();
}

void JukeboxMenu::RefreshUnlocks() {
  UnlockIfSpent();
  for (const std::string_view levelKey : kLevelKeys) UnlockByLevelKey(levelKey);
}

void JukeboxMenu::UnlockIfSpent() {
  // This track depends on points spent, not on a level.
  if (GameManager::ReadSave()[SaveKey::kSpentPoints].AsInt() > 0) UnlockTrack(kShopTrack);
}

void JukeboxMenu::UnlockByLevelKey(std::string_view levelKey) {
  const int level = LevelIndexFor(levelKey);
  // A key outside the list or a level without a clear unlocks nothing. The loop below goes through
  // the whole list, as several tracks may carry the same level key.
  if (level == kNone || BestRecord(level)[RecordKey::kCleared].AsInt() < 1) return;
  for (int i = 0; i < std::ssize(buttons); ++i) {
    if (At(musicPlayer->tracks, i).levelKey == levelKey) UnlockTrack(i);
  }
}

void JukeboxMenu::UnlockTrack(int index) {
  // Also a hook, so an index out of range is ignored.
  if (index < 0 || index >= std::ssize(buttons)) return;
  At(musicPlayer->tracks, index).unlocked = true;
  buttons[index]->Reveal(true);
}

void JukeboxMenu::LabelButtons() {
  const std::vector<std::string>& names = LocalizationTable::GetLines(kNamesKey);
  for (int i = 0; i < std::ssize(buttons); ++i) {
    const MusicTrack& track = At(musicPlayer->tracks, i);
    // Setup hides the name again, so Reveal has to come after it to bring back the names of
    // unlocked tracks. A list of names that is too short leaves the default name for the rest.
    buttons[i]->Setup(i, i < std::ssize(names) ? names[i] : kDefaultName,
                      LocalizationTable::GetLine(track.categoryKey), TintFor(track.categoryKey));
    buttons[i]->Reveal(track.unlocked);
  }
}

void JukeboxMenu::Choose(int index) {
  selected = index;
  playButton->interactable = index != kNone;
  // The name comes from the button, which has it only after LabelButtons has run.
  if (selectedText) selectedText->SetText(index == kNone ? "" : At(buttons, index)->trackName);
}

void JukeboxMenu::SetPlaying(bool nowPlaying) {
  playing = nowPlaying;
  playButton->interactable = !playing;
  stopButton->interactable = playing;
}

}  // namespace hedgelight
