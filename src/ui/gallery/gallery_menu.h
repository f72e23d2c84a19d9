#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class GalleryItem;
class VideoPopup;

/// Pictures that unlock with progress. An unlocked one gives way to the viewer, on its own page.
class GalleryMenu : public Component {
 public:
  Event<> lockedClicked;
  Ref<GameObject> companion;  ///< Optional. Hidden and shown with the gallery.
  Ref<VideoPopup> popup;      ///< Optional.
  std::string titleKey;       ///< Line i titles entry i.
  std::vector<bool> presetUnlocked;
  Event<> opened;
  Event<> closed;  ///< The viewer has come back to the gallery.

  void Build();
  void EnsureBuilt();
  void SetupEntries();
  void ApplyPresetUnlocks();
  void SelectFirst();
  void Unlock(int index);
  void OnEntryClicked(int index);
  void Show() { SetShown(true); }

  static void Describe(TypeInfo<GalleryMenu>& type);

  /// The language may have changed since it was last shown.
  void OnEnable() override { LabelEntries(); }
  void Start() override { EnsureBuilt(); }

  std::vector<Ref<GalleryItem>> entries;  ///< In the order of their names.

 private:
  void LabelEntries();
  void SetShown(bool shown);
};

}  // namespace hedgelight
