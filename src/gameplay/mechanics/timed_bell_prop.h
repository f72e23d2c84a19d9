#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class SpriteRenderer;
struct SpriteSheet;

/// Rings a set of bells together, by the level's clock. A ring opens with a high chime as a
/// warning. Then comes the peal, during which the first child of every bell is shown.
class TimedBellProp : public Component {
 public:
  std::vector<Ref<AudioSource>> ringSources;
  std::vector<Ref<SpriteRenderer>> renderers;
  Asset<SpriteSheet> ringSheet;  ///< Its frames are spread over the ring.
  Asset<AudioClip> ringClip;     ///< The peal, and an octave higher the chime.
  Asset<AudioClip> endClip;
  float interval = 0.0f;  ///< Seconds from the end of one ring to the start of the next.

  static void Describe(TypeInfo<TimedBellProp>& type);

  void Start() override;
  void Update() override;
  void OnDisable() override;

  float lastRing = 0.0f;  ///< The level's clock when the last ring ended.
  Coroutine ringRoutine;

 private:
  Routine TimedBellRoutine();
  void Swing(float seconds);
  /// False when every bell was that way already.
  bool ShowPeal(bool show);
  void Strike(float pitch);
  void Sound(const Asset<AudioClip>& clip);
};

}  // namespace hedgelight
