#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class DialogueTypewriter;
class SpriteSheetAnimator;
struct SpriteSheet;

/// Shows one of several pages, such as the speakers beside a dialogue box.
class PageSwitcher : public Component {
 public:
  struct Page {
    std::string name;  ///< For whoever reads the scene.
    Ref<GameObject> root;
    Ref<SpriteSheetAnimator> animator;
    std::vector<Asset<SpriteSheet>> variants;
    Ref<Component> talkIndicator;  ///< Optional. Its object shows while the dialogue's voice plays.

    static void Describe(TypeInfo<Page>& type);
  };

  std::vector<Page> pages;
  int currentPage = 0;
  Ref<DialogueTypewriter> dialogue;  ///< Needed by pages with a talk indicator.

  void ShowPage(int index);
  /// Gives the current page's animator that one of the page's sheets.
  void SetVariant(int index);

  static void Describe(TypeInfo<PageSwitcher>& type);

  void Update() override;
};

}  // namespace hedgelight
