#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/ref.h"

namespace hedgelight {

/// One clip being played on one object.
class AnimationState {
 public:
  float speed = 1.0f;  ///< Negative plays backwards.
  float time = 0.0f;   ///< Seconds into the clip. May be set; events on the way are skipped.

  float length() const { return length_; }

  /// Finds what the clip drives from `root`, and goes back to its beginning.
  void Begin(Asset<AnimationClip> clip, GameObject& root);
  /// Sets the fields to their values at `time`.
  void Sample() const;
  /// Moves on, samples, and makes the calls that fell due. False once the clip has ended.
  bool Advance(float seconds);

 private:
  /// Events at `from` are due; those at `to` are left for the next time.
  void CallEvents(const AnimationClip& clip, float from, float to) const;

  Asset<AnimationClip> clip_;
  float length_ = 0.0f;
  Ref<GameObject> root_;
  std::vector<Ref<Object>> owners_;  ///< One for each curve.
};

}  // namespace hedgelight
