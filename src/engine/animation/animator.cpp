/*
 * Chooses a state at each step and hands its clip to one AnimationState. A waiting trigger comes
 * first and holds until its clip ends. Otherwise the first state the parameters allow is entered,
 * but only if it is not the current one, so a clip in progress is not restarted.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/type_info.h"

namespace hedgelight {

void AnimatorState::Describe(TypeInfo<AnimatorState>& type) {
  type.Required("clip", &AnimatorState::clip)
      .Field("when", &AnimatorState::when)
      .Field("equals", &AnimatorState::equals)
      .Field("above", &AnimatorState::above)
      .Field("below", &AnimatorState::below);
}

bool AnimatorState::Accepts(float value) const {
  // Infinity marks a test that is not set. `equals` overrides the range, whose bounds are
  // exclusive: above 0 and below 10 accepts 5 but not 10.
  if (equals != Mathf::Infinity) return value == equals;
  if (above != -Mathf::Infinity || below != Mathf::Infinity) return value > above && value < below;
  return value != 0;
}

void Animator::Describe(TypeInfo<Animator>& type) {
  type.Base<ClipPlayer>()
      .Field("states", &Animator::states)
      .Hook("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found == parameters_.end()) return parameters_.push_back({std::string(name), value});
  found->value = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found == parameters_.end() ? 0.0f : found->value;
}

void Animator::SetTrigger(std::string_view name) {
  const auto found = std::ranges::find(states, name, &AnimatorState::when);
  // One trigger waits at a time: a later one before the next step replaces it, and an unknown name
  // changes nothing.
  if (found != states.end()) triggered_ = static_cast<int>(found - states.begin());
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  cuttingIn_ = false;
  Enter(StateForParameters());
  // No state applies, so current_ is kNone and must not index states.
  if (!playing_) return;
  if (states[current_].clip->wrap == WrapMode::Once) {
    playback_.time = playback_.length();
    playing_ = false;
  }
  playback_.Sample();
}

void Animator::Advance(float seconds) {
  // A triggered clip that repeats does not end, so it holds until another trigger or until the
  // animator is enabled again.
  cuttingIn_ = triggered_ != kNone || (cuttingIn_ && playing_);
  if (triggered_ != kNone) {
    Enter(std::exchange(triggered_, kNone));
  } else if (const int wanted = StateForParameters(); !cuttingIn_ && wanted != current_) {
    Enter(wanted);
  }
  if (playing_) playing_ = playback_.Advance(seconds);
}

int Animator::StateForParameters() const {
  // The first match wins, so a state without `when` hides those after it.
  const auto found = std::ranges::find_if(states, [this](const AnimatorState& state) {
    return state.when.empty() || state.Accepts(GetFloat(state.when));
  });
  return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

void Animator::Enter(int state) {
  current_ = state;
  playing_ = false;
  if (state == kNone) return;
  playback_.Begin(At(states, state).clip, gameObject());
  playing_ = true;
}

}  // namespace hedgelight
