#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/widgets/gui.h"

namespace hedgelight {

class ParticleSystem;
struct Material;

/// Shows one prefab of a list at a time, chosen by keys, by a clock or from a list of buttons.
class PrefabShowcase : public Component {
 public:
  std::vector<Ref<GameObject>> prefabs;
  std::vector<Asset<Material>> materials;
  std::vector<Color> backgroundColors;
  int perPage = 10;
  bool showOnStart = true;
  bool showInfo = false;
  std::string prefabNameStrip;  ///< Left out of the names on the buttons, like the next.
  std::string materialNameStrip;
  float advanceInterval = 0.0f;  ///< Seconds to each next prefab; 0 for never.
  Ref<GameObject> uiRoot;        ///< Optional. Comes and goes with the buttons.
  GUIStyle infoStyle;

  void NextPrefab() { ShowNumber(prefabIndex + 1); }
  void Show(GameObject& prefab);
  /// Writes `infoText`. Describing an effect also plays it.
  void Describe(const GameObject& object, int number);
  void AppendInfoNote();
  /// At normal speed.
  static void PlayParticles(ParticleSystem& particles);

  static void Describe(TypeInfo<PrefabShowcase>& type);

  void Start() override;
  void Update() override;
  void OnGUI() override;

  int currentPage = 0;
  int lastPage = 0;
  std::string infoText;
  Ref<GameObject> currentInstance;
  Asset<Material> currentMaterial;
  bool uiVisible = true;
  int prefabIndex = -1;
  int materialIndex = -1;
  int backgroundIndex = 0;

 private:
  /// Both wrap round.
  void ShowNumber(int index);
  void StepMaterial(int step);
  void UseMaterial(Asset<Material> material);
  void DescribeModel(const GameObject& model, int number);
  void DescribeParticles(const GameObject& effect, int number);
  void FadeBackground();
  void DrawPaging();
  void DrawPrefabButtons();
  void DrawMaterialButtons();
};

}  // namespace hedgelight
