#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class CanvasGroup;
class CharacterSkin;
class Selectable;

/// The title screen. A cursor slides along the world's x axis, under the selected entry or after
/// the pointer, and the hero runs after it in the chosen skin.
class TitleMenu : public Component {
 public:
  enum class DeviceType { Pointer, Touch, Pad, Other };

  /// Which of the `entries` is selected at the start.
  static constexpr int kFirstEntry = 3;

  Ref<CanvasGroup> canvasGroup;
  Event<> onNewGame;  ///< Fires just before the save is reset.
  Ref<GameObject> confirmDialog;
  std::vector<Ref<GameObject>> padHiddenObjects;
  float cursorRange = 8.0f;  ///< World units to either side of the origin.
  Ref<Transform> cursor;     ///< Optional. Without it, nothing moves.
  std::vector<Ref<Selectable>> entries;
  Ref<Transform> walker;            ///< Carries the preview.
  Ref<CharacterSkin> shownPreview;  ///< Optional.
  Ref<GameObject> closeablePanel;

  /// Unless forced, asks first when there is progress to lose.
  void NewGame(bool force);
  /// Dresses the walker in the chosen skin, or in the scene's own when none is chosen.
  void RefreshPreview();
  void ClosePanel();

  static void Describe(TypeInfo<TitleMenu>& type);

  void Start() override;
  void Update() override;

 private:
  bool FindSelected();
  void Follow(Vector3 target);
  void FollowMouse();
  void FollowFinger();
  Vector3 StepToward(Vector3 target) const;
  void MoveWalker(Vector3 target);
  void RestoreKeptPreview();
  void ShowSkin(CharacterSkin& skin);

  int selectedEntry_ = 0;
  DeviceType deviceType_ = DeviceType::Pointer;
  Ref<CharacterSkin> keptPreview_;  ///< The scene's own, hidden while a chosen skin stands in.
  float touchVelocity_ = 0.0f;      ///< World units a second.
};

}  // namespace hedgelight
