/*
 * Plays clips through one audio source, made when the first clip arrives and kept on an object
 * that outlives scene changes.
 */
#include "engine/widgets/widget_speaker.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void WidgetSpeaker::Play(const Asset<AudioClip>& clip) {
  if (!clip) return;
  if (!source_) {
    GameObject& object = GameObject::Create("WidgetSpeaker");
    DontDestroyOnLoad(object);
    source_ = object.AddComponent<AudioSource>();
  }
  source_->PlayOneShot(clip);
}

}  // namespace hedgelight
