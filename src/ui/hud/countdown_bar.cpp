/*
 * Runs a bar whose value is raised by steps while the level's clock pulls its target down. `Begin`
 * arms it, `Update` works out the target and eases the fill towards it, and `Step` can complete it
 * early. `running` gates both, and is cleared by running out, completing, stopping or hiding.
 */
#include "ui/hud/countdown_bar.h"

#include "core/game_manager.h"
#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/level/level_run.h"

namespace hedgelight {
namespace {

/// The value itself sinks by one part in this many over the whole duration.
constexpr float kValueDrainDivisor = 60.0f;
/// The share of the gap to its target that the fill closes in a second.
constexpr float kFillEasing = 60.0f;

/// Falls from `value` to 0 as `progress` reaches 1; the nearer `value` is to 1, the later.
float Remaining(float value, float progress) {
  // With a value of 0.5 at progress 0.5, 0.25 is spent and 0.25 / 0.75 leaves a third. A value of
  // 1 stays at 1 until progress reaches 1, where the test below avoids dividing 0 by 0.
  const float spent = progress * value;
  return spent == 1.0f ? 0.0f : Mathf::Clamp01((value - spent) / (1.0f - spent));
}

}  // namespace

void CountdownBar::Describe(TypeInfo<CountdownBar>& type) {
  type.Required("fill", &CountdownBar::fill)
      .Field("step", &CountdownBar::step)
      .Field("initialValue", &CountdownBar::initialValue)
      .Field("duration", &CountdownBar::duration)
      .Field("onStarted", &CountdownBar::onStarted)
      .Field("onStopped", &CountdownBar::onStopped)
      .Field("onCompleted", &CountdownBar::onCompleted)
      .Field("onFinished", &CountdownBar::onFinished)
      .Field("onStepped", &CountdownBar::onStepped)
      .Required("readout", &CountdownBar::readout)
      .Hook("Begin", &CountdownBar::Begin)
      .Hook("Step", &CountdownBar::Step)
      .Hook("Stop", &CountdownBar::Stop)
      .Hook("Hide", &CountdownBar::Hide)
      .Hook("Cancel", &CountdownBar::Hide);
}

void CountdownBar::Begin() {
  startClock = LevelRun::Instance ? LevelRun::Instance->elapsed : 0.0f;
  // Listeners run before `running` and `value` are set, so whatever they do to either is
  // overwritten.
  onStarted.Invoke();
  running = true;
  value = initialValue;
}

void CountdownBar::Update() {
  if (!GameManager::IsGameplayActive()) gameObject().SetActive(false);
  if (!running) return;
  // Without a duration there is nothing to divide by, so the fill just eases to the value.
  if (duration <= 0.0f) return Show(0.0f, value);

  const float progress = LevelRun::Instance->elapsed / (duration + startClock);
  const float target = Remaining(value, progress);
  value -= Time::deltaTime() / kValueDrainDivisor / duration;
  Show(progress, target);
  if (progress < 1.0f) return;
  // Cleared before the event, so a listener may call `Begin` and the bar stays running.
  running = false;
  onFinished.Invoke();
}

void CountdownBar::Show(float progress, float target) {
  // Formatting appends, so the text of the last frame must go first.
  buffer_.clear();
  AppendFormatted(buffer_, "{:.2f}  {:.2f}  {:.2f}", {progress, value, target},
                  NumberStyle::Player);
  readout->SetText(buffer_);

  const float amount = fill->fillAmount();
  // The reach shrinks with the gap: a gap of 0.5 in a frame of 0.01 s moves the fill by 0.3.
  // `MoveTowards` stops at the target when a long frame would carry it past.
  const float reach = Time::deltaTime() * Mathf::Abs(amount - target) * kFillEasing;
  fill->SetFillAmount(Mathf::MoveTowards(amount, target, reach));
}

void CountdownBar::Step() {
  if (!running) return;
  value += step;
  onStepped.Invoke();
  if (value < 1.0f) return;
  onCompleted.Invoke();
  // Set outright, because `Update` no longer eases the fill once `running` is false.
  fill->SetFillAmount(1.0f);
  running = false;
}

void CountdownBar::Stop() {
  // The bar stays visible with its fill where it was, unlike after `Hide`, which raises no event.
  running = false;
  onStopped.Invoke();
}

void CountdownBar::Hide() {
  running = false;
  gameObject().SetActive(false);
}

}  // namespace hedgelight
