#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Image;
class Sprite;
class Text;

/// One picture of the gallery. Its object also carries the button that opens it.
class GalleryItem : public Component {
 public:
  static constexpr std::string_view kDefaultTitle = "· · ·";

  Ref<GameObject> lockOverlay;  ///< The entry is locked exactly while this is active.
  Ref<Image> image;
  Ref<Text> label;
  Asset<Sprite> picture;    ///< This, and all below, shows once unlocked.
  bool simpleImage = true;  ///< Otherwise the picture is sliced.
  Color tint = Color::white;
  std::string title{kDefaultTitle};

  bool IsLocked() const { return lockOverlay->activeSelf(); }
  void SetLocked(bool locked);
  /// These two ignore an empty argument.
  void SetPicture(Asset<Sprite> sprite);
  void SetLabel(std::string_view text);

  static void Describe(TypeInfo<GalleryItem>& type);
};

}  // namespace hedgelight
