/*
 * Moves the content by a single progress value from 0 to 1, which each update advances and turns
 * into anchors and a pivot. Reaching 1 ends the roll, whether by time or by `Skip`.
 */
#include "ui/credits/credits_roll.h"

#include "core/game_manager.h"
#include "core/input/control_scheme_selector.h"
#include "engine/host/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"

namespace hedgelight {

void CreditsRoll::Describe(TypeInfo<CreditsRoll>& type) {
  type.Required("content", &CreditsRoll::content)
      .Field("startProgress", &CreditsRoll::startProgress)
      .Field("duration", &CreditsRoll::duration)
      .Field("restartValue", &CreditsRoll::restartValue)
      .Field("focusButton", &CreditsRoll::focusButton)
      .Field("progress", &CreditsRoll::progress)
      .Field("onFinished", &CreditsRoll::onFinished)
      .Hook("Restart", &CreditsRoll::Restart)
      .Hook("Rewind", &CreditsRoll::Rewind)
      .Hook("Skip", &CreditsRoll::Skip);
}

void CreditsRoll::Restart() {
  skipped_ = false;
  focusButton->Select();
  progress = Mathf::Clamp(restartValue, 0.0f, duration);
}

// The ending itself is left to `Advance`, so a skip made while the roll is held takes effect once
// the key is released.
void CreditsRoll::Skip() {
  skipped_ = true;
  progress = 1.0f;
}

void CreditsRoll::Update() {
  if (UpdatePlaying()) Advance();
}

bool CreditsRoll::UpdatePlaying() {
  playing_ = !ControlSchemeSelector::Instance->IsHeld(ControlSchemeSelector::kHoldCredits);
  return playing_;
}

void CreditsRoll::Advance() {
  // With a duration of 30, a frame of 1/60 second adds 1/1800.
  progress = Mathf::Clamp01(progress + Time::deltaTime() / duration);
  Apply(progress);
  if (progress < 1.0f) return;

  // Disabled before the event goes out, so a listener that enables the roll again is not
  // overruled.
  SetEnabled(false);
  if (!skipped_) MarkCreditsSeen();
  onFinished.Invoke();
}

void CreditsRoll::Apply(float shownProgress) {
  // At 0 the content's top edge sits on the parent's bottom edge; at 1 its bottom edge sits on the
  // parent's top.
  content->SetPivot({0.5f, 1 - shownProgress});
  content->SetAnchors({0, shownProgress}, {1, shownProgress});
}

void CreditsRoll::MarkCreditsSeen() {
  const JsonView save = GameManager::ReadSave();
  if (save.IsNothing() || save[SaveKey::kCreditsSeen].AsBool()) return;
  GameManager::EditSave([](const JsonNode& edited) { edited.Set(SaveKey::kCreditsSeen, true); });
  GameManager::SaveGame();
}

}  // namespace hedgelight
