#pragma once

#include <span>

#include "engine/animation/animation_state.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Plays one clip on its object. When the clip ends or is stopped, the fields stay as they are.
class Animation : public ClipPlayer {
 public:
  FittedClip clip;
  bool playOnEnable = true;
  Event<> onFinished;  ///< Never fired by a clip that repeats.

  /// From the beginning, which shows at once. The speed is kept.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  /// Where speed and time are set; there is one state, the clip's.
  std::span<AnimationState> states() { return {&state_, 1}; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeInfo<Animation>& type);

 private:
  void Advance(float seconds) override;

  AnimationState state_;
  bool playing_ = false;
  unsigned plays_ = 0;  ///< Tells a clip that has ended from one that its own event began again.
};

}  // namespace hedgelight
