#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Sprite;

/// Gives the mouse pointer the game's own look for as long as it is enabled. Without it the
/// pointer is whatever the desktop shows, which on some is a black cross.
class PointerPicture : public Component {
 public:
  Asset<Sprite> picture;  ///< Its pivot is the point that clicks.

  static void Describe(TypeInfo<PointerPicture>& type);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hedgelight
