/*
 * Collects the entries, wires up their buttons and passes a click on an unlocked one to the viewer
 * by its index. Titles are written into the entries before any preset unlock, because unlocking
 * shows the stored title.
 */
#include "ui/gallery/gallery_menu.h"

#include "core/language/localization_table.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/button.h"
#include "ui/gallery/gallery_item.h"
#include "ui/gallery/video_popup.h"
#include "ui/helpers/screen_entries.h"

namespace hedgelight {
namespace {

constexpr std::string_view kLockedKey = "gallery.locked";

}  // namespace

void GalleryMenu::Describe(TypeInfo<GalleryMenu>& type) {
  type.Field("lockedClicked", &GalleryMenu::lockedClicked)
      .Field("companion", &GalleryMenu::companion)
      .Field("popup", &GalleryMenu::popup)
      .Field("titleKey", &GalleryMenu::titleKey)
      .Field("presetUnlocked", &GalleryMenu::presetUnlocked)
      .Field("opened", &GalleryMenu::opened)
      .Field("closed", &GalleryMenu::closed)
      .Hook("Build", &GalleryMenu::Build)
      .Hook("EnsureBuilt", &GalleryMenu::EnsureBuilt)
      .Hook("SelectFirst", &GalleryMenu::SelectFirst)
      .Hook("Unlock", &GalleryMenu::Unlock)
      .Hook("Show", &GalleryMenu::Show);
}

void GalleryMenu::Build() {
  entries = EntriesByName<GalleryItem>(gameObject());
  SetupEntries();
  ApplyPresetUnlocks();
}

// A gallery with no entries never counts as built, so each call searches again.
void GalleryMenu::EnsureBuilt() {
  if (entries.empty()) Build();
}

void GalleryMenu::SetupEntries() {
  LabelEntries();
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (!entries[i]) continue;
    Event<>& onClick = entries[i]->GetComponent<Button>()->onClick;
    // `this` identifies the listener, so setting up twice replaces the handler and a click is not
    // answered twice.
    onClick.RemoveListener(this);
    onClick.AddListener(this, [this, i] { OnEntryClicked(i); });
  }
  SelectFirst();
}

void GalleryMenu::ApplyPresetUnlocks() {
  // Not through `Unlock`, which would build an empty gallery over and over.
  for (int i = 0; i < std::ssize(presetUnlocked); ++i) {
    if (presetUnlocked[i]) At(entries, i)->SetLocked(false);
  }
}

void GalleryMenu::SelectFirst() { SelectFirstEntry(entries); }

// May be called before this component's own `Start`, so the entries are built here if need be.
void GalleryMenu::Unlock(int index) {
  EnsureBuilt();
  At(entries, index)->SetLocked(false);
}

// The index serves both as the place in `entries` and as the page the viewer opens. A locked entry
// raises its event and leaves the gallery showing.
void GalleryMenu::OnEntryClicked(int index) {
  if (At(entries, index)->IsLocked()) return lockedClicked.Invoke();
  SetShown(false);
  if (popup) popup->Open(index);
  opened.Invoke();
}

void GalleryMenu::LabelEntries() {
  const std::vector<std::string>& titles = LocalizationTable::GetLines(titleKey);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i]) continue;
    GalleryItem& entry = *entries[i];
    // The title is stored even while the entry is locked, ready for a later unlock. With 3 lines
    // for 5 entries, the last two get the default.
    entry.title = i < titles.size() ? titles[i] : GalleryItem::kDefaultTitle;
    entry.SetLabel(entry.IsLocked() ? LocalizationTable::GetLine(kLockedKey) : entry.title);
  }
}

void GalleryMenu::SetShown(bool shown) {
  gameObject().SetActive(shown);
  if (companion) companion->SetActive(shown);
}

}  // namespace hedgelight
