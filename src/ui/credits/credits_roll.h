#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class RectTransform;
class Selectable;

/// Scrolls its content up through the content's parent. Watching to the end earns a medal.
class CreditsRoll : public Component {
 public:
  Ref<RectTransform> content;
  float startProgress = 0.0f;   ///< Places the content until the first update.
  float duration = 30.0f;       ///< Scaled seconds for the whole roll.
  float restartValue = 0.0f;    ///< The progress that `Restart` returns to.
  Ref<Selectable> focusButton;  ///< Selected by `Restart`.
  float progress = 0.0f;        ///< 0 with the content just below the view, 1 just above it.
  Event<> onFinished;

  void Restart();
  void Rewind() { progress = 0.0f; }
  /// Ends the roll at the next update, without counting as seen.
  void Skip();
  bool IsFinished() const { return playing_ && progress >= 1.0f; }

  /// The roll stands still while the player holds the key for it.
  bool UpdatePlaying();
  /// Rolls on by one frame. At the end it disables this component.
  void Advance();
  void Apply(float shownProgress);
  /// Saves the game, the first time only.
  static void MarkCreditsSeen();

  static void Describe(TypeInfo<CreditsRoll>& type);

  void Start() override { Apply(startProgress); }
  void Update() override;

 private:
  bool playing_ = false;
  bool skipped_ = false;
};

}  // namespace hedgelight
