#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Image;
class SceneLoader;
class Selectable;
class Sprite;
class Text;

struct LevelSelectEntry {
  Ref<Text> label;
  Ref<Selectable> button;              ///< Optional.
  Ref<GameObject> unlockedDecoration;  ///< Optional.
  Asset<Sprite> preview;
  Ref<GameObject> selectionMarker;
  std::string sceneName;

  static void Describe(TypeInfo<LevelSelectEntry>& type);
};

/// Offers the cleared levels to be played again, and shows the selected one's best record.
class LevelSelectList : public Component {
 public:
  std::vector<LevelSelectEntry> entries;  ///< By level.
  Ref<Text> infoText;
  std::vector<Asset<Sprite>> gradePictures;  ///< The best grade first.
  Ref<Image> gradeImage;
  Ref<Image> previewImage;
  Ref<SceneLoader> sceneLoader;

  /// Pads the save's records up to this level.
  void Select(int index);
  void Play();

  static void Describe(TypeInfo<LevelSelectList>& type);

  /// The language may have changed since the list was last shown.
  void OnEnable() override;

 private:
  void ShowEntry(int level);
  void ShowRecord(int level);

  int selectedIndex_ = 0;
};

}  // namespace hedgelight
