#pragma once

#include "engine/host/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/ref.h"

namespace hedgelight {

class AudioClip;
class AudioSource;

/// Plays the controls' sounds from an object of its own, so that a button is still heard when it
/// hides its screen or leaves the scene.
class WidgetSpeaker : public Service<WidgetSpeaker> {
 public:
  /// Does nothing without a clip.
  void Play(const Asset<AudioClip>& clip);

 private:
  Ref<AudioSource> source_;
};

}  // namespace hedgelight
