#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

class GalleryMenu;
class Selectable;

/// The gallery's viewer. A page's film starts by itself, and its end leads back to the gallery.
class VideoPopup : public Component {
 public:
  Ref<GalleryMenu> owner;
  Ref<GameObject> root;
  Ref<GameObject> frame;               ///< Optional. Shown with `root`.
  Ref<Selectable> focusButton;         ///< Optional.
  std::vector<Ref<GameObject>> pages;  ///< One for each entry. A page may have a video player.

  /// Does nothing when there is no such page.
  void Open(int index);
  /// `restore` brings the gallery back.
  void Close(bool restore);
  void Dismiss() { Close(false); }
  void OnVideoEnd() { Close(true); }

  static void Describe(TypeInfo<VideoPopup>& type);

 private:
  void SetShown(bool shown);
};

}  // namespace hedgelight
