#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Animation;
class SpriteRenderer;
struct SpriteSheet;

/// Shows the frame of a sheet that `time` points to, sorted by depth. Every pose is one, and the
/// poses of a skin may share their renderer.
class SpriteSheetAnimator : public Component {
 public:
  Ref<SpriteRenderer> renderer;
  Asset<SpriteSheet> sheet;
  float time = 0.0f;         ///< 0 to 1 through the sheet. A clip usually drives it.
  bool timeIsFrame = false;  ///< `time` counts frames instead.
  Ref<Animation>
      animation;  ///< Optional. Its one-second clip is stretched to the sheet's duration.
  float durationScale = 1.0f;

  /// Winds the animation to that time. Does nothing without one.
  void SetTime(float seconds);
  void SetSheet(Asset<SpriteSheet> newSheet) { sheet = std::move(newSheet); }

  static void Describe(TypeInfo<SpriteSheetAnimator>& type);

  void OnEnable() override;
  void Update() override;

 private:
  void MatchAnimationSpeed();
  /// `time` as the sheet is to be read: clamped, and turned round for a reversed sheet.
  float Progress() const;
  int FrameAt(float progress) const;
  void ShowFrame(int index);
  void Sort();
};

}  // namespace hedgelight
