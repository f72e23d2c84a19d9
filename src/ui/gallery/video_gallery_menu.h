#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Text;
struct VideoClip;
class VideoPlayer;

/// A row of a `VideoGalleryMenu`. Its object also carries a toggle.
class VideoGalleryEntry : public Component {
 public:
  Ref<Text> numberText;
  Ref<Text> titleText;

  static void Describe(TypeInfo<VideoGalleryEntry>& type);
};

/// A numbered list beside one video player, which starts over whenever a row's toggle changes.
class VideoGalleryMenu : public Component {
 public:
  Ref<GameObject> videoPanel;
  Ref<VideoPlayer> videoPlayer;

  void SetupEntries();
  void PlayVideo(int index);
  /// No entry has a clip of its own: the player keeps whichever the scene last gave it.
  Asset<VideoClip> ClipFor(int /*index*/) const { return nullptr; }

  static void Describe(TypeInfo<VideoGalleryMenu>& type);

  /// The language may have changed since it was last shown.
  void OnEnable() override { LabelEntries(); }
  void Start() override;

  std::vector<Ref<VideoGalleryEntry>> entries;  ///< In the order of their names.

 private:
  void LabelEntries();
};

}  // namespace hedgelight
