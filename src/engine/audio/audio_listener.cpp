/*
 * Enrols the listener with the audio system for as long as it is enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace hedgelight {

void AudioListener::OnEnable() { AudioSystem::Get().Add(*this); }

void AudioListener::OnDisable() { AudioSystem::Get().Remove(*this); }

}  // namespace hedgelight
