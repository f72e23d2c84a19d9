/*
 * Drives the sources and then the output once a frame. Headless or without a device, `output_`
 * stays null and the sources still advance.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/host/log.h"

namespace hedgelight {

AudioSystem::AudioSystem() {
  if (Application::isHeadless()) return;
  output_ = AudioOutput::OpenDevice();
  if (!output_) Log::Warning("There is no sound device; playing on silently");
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Advance(float realSeconds) {
  for (AudioSource* source : sources_) source->Advance(realSeconds);
  if (output_) output_->Pump();
}

void AudioSystem::StartCapture(int rate) {
  // Assigning alone would destroy the old output after the new one was made, and its destructor
  // would clear the new context.
  output_.reset();
  output_ = AudioOutput::OpenLoopback(rate);
  if (!output_) throw std::runtime_error("the mix can't be captured");
}

void AudioSystem::Capture(std::span<float> samples) { output_->Capture(samples); }

}  // namespace hedgelight
