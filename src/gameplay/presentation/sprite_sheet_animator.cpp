/*
 * Turns a time into a frame of the sheet and shows it on the renderer, with a sorting order taken
 * from the object's place. Each update first matches the animation's speed to the sheet, then
 * reads `time`, either as a frame number or as a share of the sheet, then sets the picture and
 * order.
 */
#include "gameplay/presentation/sprite_sheet_animator.h"

#include "engine/animation/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "gameplay/presentation/depth_order.h"
#include "gameplay/presentation/sprite_sheet.h"

namespace hedgelight {
namespace {

// Just under 1, so that the end of a sheet still falls in its last frame: 8 frames times 0.999 is
// 7.99, which is frame 7, where 1 would give 8.
constexpr float kLatestTime = 0.999f;

}  // namespace

void SpriteSheetAnimator::Describe(TypeInfo<SpriteSheetAnimator>& type) {
  type.Required("renderer", &SpriteSheetAnimator::renderer)
      .Required("sheet", &SpriteSheetAnimator::sheet)
      .Field("time", &SpriteSheetAnimator::time)
      .Field("timeIsFrame", &SpriteSheetAnimator::timeIsFrame)
      .Field("animation", &SpriteSheetAnimator::animation)
      .Field("durationScale", &SpriteSheetAnimator::durationScale)
      .Hook("SetTime", &SpriteSheetAnimator::SetTime)
      .Hook("SetSheet", &SpriteSheetAnimator::SetSheet);
}

void SpriteSheetAnimator::OnEnable() {
  // A pose that comes on in the middle of a frame is drawn before its first update.
  if (animation) time = 0.0f;
  ShowFrame(timeIsFrame ? Mathf::FloorToInt(time) : FrameAt(Progress()));
  Sort();
}

void SpriteSheetAnimator::Update() {
  MatchAnimationSpeed();
  // The clamped and, for a reversed sheet, turned value replaces `time`, so a reversed sheet needs
  // `time` driven afresh before each update.
  if (!timeIsFrame) time = Progress();
  ShowFrame(timeIsFrame ? Mathf::FloorToInt(time) : FrameAt(time));
  // Sorted at every update, moved or not, since another pose sharing the renderer may have left
  // its own order there.
  Sort();
}

void SpriteSheetAnimator::SetTime(float seconds) {
  if (!animation) return;
  for (AnimationState& state : animation->states()) state.time = seconds;
  ShowFrame(FrameAt(time));
}

void SpriteSheetAnimator::MatchAnimationSpeed() {
  if (!animation) return;
  const float seconds = sheet->duration * durationScale;
  // A sheet of 2 seconds at scale 1 runs the one-second clip at speed 0.5. A length of zero stops
  // the clip instead of dividing by zero.
  for (AnimationState& state : animation->states()) state.speed = seconds == 0 ? 0 : 1 / seconds;
}

float SpriteSheetAnimator::Progress() const {
  const float progress = Mathf::Clamp(time, 0.0f, kLatestTime);
  return sheet->reverse ? 1.0f - progress : progress;
}

int SpriteSheetAnimator::FrameAt(float progress) const {
  return Mathf::FloorToInt(static_cast<float>(sheet->frames.size()) * progress);
}

void SpriteSheetAnimator::ShowFrame(int index) {
  const int last = static_cast<int>(sheet->frames.size()) - 1;
  // A reversed sheet at time 0 has progress 1, which is one frame past the end; the limit brings
  // it back to the last.
  renderer->sprite = At(sheet->frames, Mathf::Min(index, last));
}

void SpriteSheetAnimator::Sort() {
  const Vector3 place = sheet->fixedOrder ? Vector3::zero : transform().position();
  renderer->sortingOrder = DepthOrder(place, sheet->orderOffset);
}

}  // namespace hedgelight
