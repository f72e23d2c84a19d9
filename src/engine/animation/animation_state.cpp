/*
 * Moves a clip's time along and sets its object's fields to match. Begin must come before Advance,
 * which uses the clip unchecked. Owners of curves are found once, in Begin, while owners of events
 * are looked up at each call.
 */
#include "engine/animation/animation_state.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace hedgelight {

void AnimationState::Begin(Asset<AnimationClip> clip, GameObject& root) {
  length_ = clip->Duration();
  clip_ = std::move(clip);
  root_ = root;
  time = speed < 0 ? length_ : 0.0f;
  owners_.clear();
  // Keeps a null for a curve without an owner, so that indices match the clip's curves.
  for (const ClipCurve& curve : clip_->curves) owners_.push_back(curve.target.FindOwner(root));
}

void AnimationState::Sample() const {
  for (size_t i = 0; i < owners_.size(); ++i) {
    if (owners_[i]) clip_->curves[i].Apply(*owners_[i], Wrap(time, length_, clip_->wrap));
  }
}

bool AnimationState::Advance(float seconds) {
  // Our own handle, since a call may begin another clip.
  const Asset<AnimationClip> clip = clip_;
  const bool repeats = clip->wrap != WrapMode::Once;
  // There and back counts as one period: 3 seconds into a clip of 2 is on the way back.
  const float period = clip->wrap == WrapMode::PingPong ? 2 * length_ : length_;
  const float from = time;
  const float to = std::isfinite(from + seconds * speed) ? from + seconds * speed : period;
  const bool passesEnd = speed >= 0 && to >= period;
  const float reached = Wrap(to, period, repeats ? WrapMode::Loop : WrapMode::Once);

  // Set before the calls, so that a call which begins another clip or sets the time is not
  // overwritten.
  time = reached;
  Sample();
  // A loop of 2 seconds going from 1.9 to 2.2 calls the events from 1.9 on, one at the very end
  // included, and then those before 0.2.
  CallEvents(*clip, from, passesEnd ? Mathf::Infinity : to);
  if (passesEnd && repeats) CallEvents(*clip, 0, reached);
  return repeats || !(passesEnd || (speed < 0 && to <= 0));
}

void AnimationState::CallEvents(const AnimationClip& clip, float from, float to) const {
  for (const ClipEvent& event : clip.events) {
    if (event.time < from || event.time >= to) continue;
    Object* owner = event.target.FindOwner(*root_);
    if (!owner && !event.target.member->isStatic) continue;
    Guarded(owner, [&] {
      event.target.member->Call(owner, event.argument ? event.argument->value() : nullptr);
    });
  }
}

}  // namespace hedgelight
