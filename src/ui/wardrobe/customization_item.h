#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace hedgelight {

class Sprite;

/// One of the choices for a slot in the wardrobe.
struct CustomizationItem {
  static constexpr int kNone = -1;

  std::string name;   ///< As the player reads it.
  int id = kNone;     ///< The catalogue index.
  int listIndex = 0;  ///< Its place among the choices.
  Asset<Sprite> sprite;
};

}  // namespace hedgelight
