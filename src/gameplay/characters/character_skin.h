#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioClip;
class GroundSurface;
class ParticleSystem;
class SpriteRenderer;
class SpriteSheetAnimator;

/// A character's look: its poses, of which one shows at a time, and the pieces that show water. It
/// also finds out each frame what the character stands on. The unlockable skins are prefabs of it.
class CharacterSkin : public Component {
 public:
  using Pose = Ref<SpriteSheetAnimator>;

  static constexpr char kDefaultName[] = "Bramble";
  static constexpr int kWaterCode = 6;

  Pose currentPose;
  Pose idle;
  Pose walk;
  Pose run;
  Pose frozenPose;
  Pose longIdle;
  Pose extraPoseA, extraPoseB, extraPoseC, extraPoseD;  ///< Each character has its own uses.
  std::vector<Ref<GameObject>> itemVisuals;             ///< By item: shown while it is in use.

  std::string displayName = kDefaultName;
  int requiredLevels = 0;           ///< Unlocks once so many levels are cleared.
  bool requiresCompletion = false;  ///< And the last of those must be complete.
  Asset<AudioClip> chooseClip;
  Asset<AudioClip> chosenClip;

  Ref<GameObject> dryObject;
  Ref<SpriteRenderer> wetRenderer;  ///< Optional, like the two below.
  Ref<SpriteRenderer> waterLine;
  Ref<ParticleSystem> splash;
  LayerMask groundMask;

  /// `currentPose` keeps naming its pose.
  void HidePoses();
  /// Makes the pose current and shows it, leaving the others as they are. Ignores an empty one.
  void ShowPose(const Pose& pose);
  /// Hides the current pose and shows this one, unless they are the same.
  void SwitchPose(const Pose& pose);
  static bool IsShown(const Pose& pose);
  void HideItemVisuals();

  static void Describe(TypeInfo<CharacterSkin>& type);

  void Update() override;

  Ref<GameObject> groundObject;  ///< Empty while nothing lies below.
  Ref<GroundSurface> ground;     ///< Of the last ground found.
  int groundCode = 0;  ///< The last two digits in the name of the last ground that had any.

 private:
  bool ProbeGround();
  void ShowWater();
  void ShowWaterLine();
};

}  // namespace hedgelight
