#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class GalleryMenu;

/// Unlocks the first entry for any cleared level, and five more for the first four levels' secrets.
class GalleryUnlocker : public Component {
 public:
  Ref<GalleryMenu> gallery;  ///< Optional.

  void Refresh();
  static void UnlockIf(GalleryMenu& menu, int entry, int value, int threshold);

  static void Describe(TypeInfo<GalleryUnlocker>& type);

  void Start() override { Refresh(); }
};

}  // namespace hedgelight
