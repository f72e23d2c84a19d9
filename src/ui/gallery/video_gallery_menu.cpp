/*
 * Fills a list of gallery rows with numbers and titles and lets each row start one shared video
 * player. `Start` collects the rows in name order, and a row's place in `entries` then decides its
 * number, its title line and the index its toggle passes to `PlayVideo`. Renaming a row's object
 * can therefore change all three.
 */
#include "ui/gallery/video_gallery_menu.h"

#include "core/language/localization_table.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/video/video_player.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/helpers/screen_entries.h"

namespace hedgelight {
namespace {

constexpr std::string_view kTitlesKey = "gallery.films";
constexpr std::string_view kNumberFormat = "{:02}";

}  // namespace

void VideoGalleryEntry::Describe(TypeInfo<VideoGalleryEntry>& type) {
  type.Required("numberText", &VideoGalleryEntry::numberText)
      .Required("titleText", &VideoGalleryEntry::titleText);
}

void VideoGalleryMenu::Describe(TypeInfo<VideoGalleryMenu>& type) {
  type.Required("videoPanel", &VideoGalleryMenu::videoPanel)
      .Required("videoPlayer", &VideoGalleryMenu::videoPlayer)
      .Hook("PlayVideo", &VideoGalleryMenu::PlayVideo);
}

void VideoGalleryMenu::Start() {
  entries = EntriesByName<VideoGalleryEntry>(gameObject());
  SetupEntries();
}

void VideoGalleryMenu::SetupEntries() {
  LabelEntries();
  for (int i = 0; i < std::ssize(entries); ++i) {
    // The lambda ignores the toggle's new value, so a row switched off calls `PlayVideo` just as
    // one switched on does.
    entries[i]->GetComponent<Toggle>()->onValueChanged.AddListener(
        this, [this, i](bool) { PlayVideo(i); });
  }
}

void VideoGalleryMenu::PlayVideo(int index) {
  if (Asset<VideoClip> clip = ClipFor(index)) videoPlayer->clip = std::move(clip);
  videoPanel->SetActive(true);
  videoPlayer->Play();
}

void VideoGalleryMenu::LabelEntries() {
  for (int i = 0; i < std::ssize(entries); ++i) {
    // Rows count from 0 but read from 1, padded to two digits: index 0 gives 01 and index 9 gives
    // 10.
    entries[i]->numberText->SetText(FormatForPlayer(kNumberFormat, i + 1));
    entries[i]->titleText->SetText(At(LocalizationTable::GetLines(kTitlesKey), i));
  }
}

}  // namespace hedgelight
