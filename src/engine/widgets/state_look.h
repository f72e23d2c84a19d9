#pragma once

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/widgets/widget.h"

namespace hedgelight {

class Graphic;
class Selectable;
class Sprite;
enum class SelectableState;

/// Makes the graphic beside it show the state of the nearest control at or above it.
class StateLook : public Widget {
 public:
  Color normal = Color::white;  ///< Tints, which multiply the graphic's own colour.
  Color selected = Color::white;
  Color pressed = Color::white;
  Color disabled = Color::white;
  Asset<Sprite> selectedSprite;  ///< Optional. Replaces an image's sprite, also while pressed.
  float fadeSeconds = 0.08f;     ///< Real time.

  static void Describe(TypeInfo<StateLook>& type);

  void OnEnable() override { fresh_ = true; }
  void Present() override;

 private:
  Color TintFor(SelectableState state) const;

  Ref<Graphic> graphic_;
  Ref<Selectable> control_;
  bool fresh_ = true;  ///< Just shown, so there is nothing to fade from.
};

}  // namespace hedgelight
