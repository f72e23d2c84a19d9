#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/video/video_clip.h"

namespace hedgelight {

class RawImage;
class Texture;

/// Plays a film into a texture, in real time. Disabling or hiding it stops the film.
class VideoPlayer : public Component {
 public:
  Asset<VideoClip> clip;  ///< Read by `Play`.
  Ref<RawImage> target;   ///< Is given the texture by `Play`. Optional.
  bool loop = false;
  bool playOnEnable = false;

  /// The last picture has had its time. A looping film says so on every round.
  Signal<> endReached;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Starts `clip` from its beginning.
  void Play();
  /// The picture stays as it is.
  void Stop();

  bool isPlaying() const { return playback_ != nullptr; }
  /// The same texture for the player's whole life. It is empty until a film first plays.
  std::shared_ptr<const Texture> texture() const { return texture_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Stop(); }

  static void Describe(TypeInfo<VideoPlayer>& type);

 private:
  struct Playback;

  void ReachEnd();

  std::shared_ptr<Texture> texture_;
  std::unique_ptr<Playback> playback_;
};

}  // namespace hedgelight
