/*
 * Waits by the level's clock, then plays a ring as a coroutine over the bells' sounds and sprites.
 * Update starts it once more than `interval` has passed since `lastRing`. The routine strikes the
 * chime, steps the swing, shows and hides the peal, and finally sets `lastRing` and empties
 * `ringRoutine`, the handle that keeps rings from overlapping.
 */
#include "gameplay/mechanics/timed_bell_prop.h"

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/level/level_run.h"
#include "gameplay/presentation/depth_order.h"
#include "gameplay/presentation/sprite_sheet.h"

namespace hedgelight {
namespace {

constexpr int kOrderOffset = 64;

constexpr float kPealStartSeconds = 1.0f;
constexpr float kPealEndSeconds = 2.75f;
constexpr float kRingSeconds = 3.0f;
constexpr float kLateSeconds = 10.0f;

constexpr float kChimePitch = 2.0f;
constexpr float kPealPitch = 1.0f;

}  // namespace

void TimedBellProp::Describe(TypeInfo<TimedBellProp>& type) {
  type.Field("ringSources", &TimedBellProp::ringSources)
      .Field("renderers", &TimedBellProp::renderers)
      .Required("ringSheet", &TimedBellProp::ringSheet)
      .Field("ringClip", &TimedBellProp::ringClip)
      .Field("endClip", &TimedBellProp::endClip)
      .Field("interval", &TimedBellProp::interval);
}

void TimedBellProp::Start() {
  for (const Ref<SpriteRenderer>& bell : renderers) {
    // Set once, so a bell that moves later keeps the order of its starting position.
    bell->sortingOrder = DepthOrder(bell->transform().position(), kOrderOffset);
  }
}

void TimedBellProp::Update() {
  // Keeps growing during a ring, because `lastRing` is set at its end. A usual ring adds about 3
  // seconds, well short of the 10 that bring the error.
  const float sinceLastRing = LevelRun::Instance->elapsed - lastRing;
  if (!ringRoutine) {
    if (sinceLastRing > interval) ringRoutine = StartCoroutine(TimedBellRoutine());
  } else if (sinceLastRing > interval + kLateSeconds) {
    Log::Error("The bell's ring is late");
  }
}

void TimedBellProp::OnDisable() {
  StopAllCoroutines();
  // A stopped routine cannot empty its own handle, and with the handle set Update would never
  // start another ring. `lastRing` is unchanged, so a ring that was cut off is due again on
  // return.
  ringRoutine = {};
}

Routine TimedBellProp::TimedBellRoutine() {
  if (!GameManager::IsGameplayActive()) {
    Log::Error("The bell is due while play is held");
    co_await WaitForNextFrame{};
  }
  Strike(kChimePitch);

  for (float seconds = 0.0f; seconds < kRingSeconds;) {
    if (!GameManager::IsGameplayActive()) co_await WaitForNextFrame{};
    seconds += Time::deltaTime();
    Swing(seconds);
    // Tested first, since times past 2.75 also pass the test for the start. ShowPeal reports a
    // change just once per switch, which keeps each sound from repeating every frame. If no bell
    // has a child, neither sound plays.
    if (seconds >= kPealEndSeconds) {
      if (ShowPeal(false)) Sound(endClip);
    } else if (seconds >= kPealStartSeconds) {
      if (ShowPeal(true)) Strike(kPealPitch);
    }
    co_await WaitForEndOfFrame{};
  }
  lastRing = LevelRun::Instance->elapsed;
  ringRoutine = {};
}

void TimedBellProp::Swing(float seconds) {
  const int count = static_cast<int>(ringSheet->frames.size());
  // With 12 frames, 1.5 seconds gives frame 6. The last pass can reach 3 seconds or more and give
  // 12, so the index is capped at 11 below.
  const int frame = Mathf::FloorToInt(static_cast<float>(count) * seconds / kRingSeconds);
  for (const Ref<SpriteRenderer>& bell : renderers) {
    bell->sprite = At(ringSheet->frames, Mathf::Min(frame, count - 1));
  }
}

bool TimedBellProp::ShowPeal(bool show) {
  bool changed = false;
  for (const Ref<SpriteRenderer>& bell : renderers) {
    if (bell->transform().childCount() == 0) continue;
    GameObject& peal = bell->transform().GetChild(0).gameObject();
    // Must be read before SetActive, after which the state would always match.
    changed = changed || peal.activeSelf() != show;
    peal.SetActive(show);
  }
  return changed;
}

void TimedBellProp::Strike(float pitch) {
  // The pitch stays on the source, so the end clip plays at the pitch of the last strike.
  for (const Ref<AudioSource>& source : ringSources) source->pitch = pitch;
  Sound(ringClip);
}

void TimedBellProp::Sound(const Asset<AudioClip>& clip) {
  for (const Ref<AudioSource>& source : ringSources) source->PlayOneShot(clip);
}

}  // namespace hedgelight
