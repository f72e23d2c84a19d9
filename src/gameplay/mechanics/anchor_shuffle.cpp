/*
 * Divides the level's clock into 30 second cycles. In the last five seconds of each the objects'
 * first children blink, and after the wrap the objects move once. `blinking` carries the end of
 * one cycle into the frame that shuffles.
 */
#include "gameplay/mechanics/anchor_shuffle.h"

#include <algorithm>

#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/level/level_run.h"

namespace hedgelight {
namespace {

constexpr float kCycleSeconds = 30.0f;
constexpr float kBlinkSeconds = 5.0f;
constexpr float kSecondsPerMinute = 60.0f;

}  // namespace

void AnchorShuffle::Describe(TypeInfo<AnchorShuffle>& type) {
  type.Field("objects", &AnchorShuffle::objects);
}

void AnchorShuffle::Update() {
  // At 27 seconds 3 are left, so the blinking is on; at 31 the cycle has wrapped and 29 are left.
  const float left = kCycleSeconds - Mathf::Repeat(LevelRun::Instance->elapsed, kCycleSeconds);
  if (left < kBlinkSeconds) {
    // The time left is also the period, which is what makes the blinking quicken.
    ShowBlinkers(Mathf::Repeat(Time::time(), left) > left / 2);
    blinking = true;
  } else if (blinking) {
    Shuffle();
    blinking = false;
  } else {
    ShowBlinkers(true);
  }
}

void AnchorShuffle::Shuffle() {
  const int anchors = transform().childCount();
  // With a spare anchor, the search below is bound to find a free one.
  if (anchors <= std::ssize(objects)) {
    return Log::Error("{} needs more than {} anchors for {} objects", name(), anchors,
                      objects.size());
  }

  slots.resize(objects.size());
  // The zeros keep the first anchor for the last object.
  std::vector<int> taken(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Bars the object's present anchor too, so that it has to move.
    taken[i] = slots[i];
    // With 3 anchors, 2 objects, both slots 0 and an offset of 1, the first object takes anchor 1.
    // The second tries 1, finds it taken and ends on 2.
    int anchor = (slots[i] + ShuffleOffset()) % anchors;
    while (std::ranges::count(taken, anchor) > 0) anchor = (anchor + 1) % anchors;
    slots[i] = taken[i] = anchor;
    objects[i]->transform().SetPosition(transform().GetChild(anchor).position());
  }
}

int AnchorShuffle::ShuffleOffset() {
  const LevelRun& run = *LevelRun::Instance;
  // At 100 seconds with 3 misses this is 2 + 3 + 1 = 6.
  return Mathf::RoundToInt(run.elapsed / kSecondsPerMinute) + run.misses + 1;
}

void AnchorShuffle::ShowBlinkers(bool show) {
  for (const Ref<GameObject>& object : objects) {
    object->transform().GetChild(0).gameObject().SetActive(show);
  }
}

}  // namespace hedgelight
