#pragma once

#include "engine/scene/asset.h"
#include "tools/editing/ground_cursor_tool.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class Text;

/// Creates, moves, resizes and deletes flat sprites on a half-unit grid. An object covers the
/// ground from its position to its position plus its local x and y scale.
class DebugEditCursor : public GroundCursorTool {
 public:
  enum class Mode { Browse, Move, Resize };

  Ref<Transform> editRoot;  ///< Its children are the editable objects.
  Ref<AudioSource> editAudio;
  Asset<AudioClip> createClip, grabClip, releaseClip, deleteClip, emptyClip;
  Ref<Text> infoText;

  void Select(int index);
  /// Lets go of what is held, or else picks up what is hovered, or else creates something.
  void Place();
  void SetCamera(Ref<Camera> camera) { editCamera = camera; }

  static void Describe(TypeInfo<DebugEditCursor>& type);

  void Start() override { Select(0); }
  void Update() override;

  Mode mode = Mode::Browse;
  Vector3 mouseWorld;
  Vector3 snappedPosition;

 private:
  void Browse();
  void Drag(Vector3 change);
  void FindNearest();
  void Enter(Mode next, const Asset<AudioClip>& sound);
  void UpdateInfoText();
};

}  // namespace hedgelight
