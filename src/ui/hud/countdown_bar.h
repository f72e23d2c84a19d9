#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class Image;
class Text;

/// A bar that empties against the level's clock, or is filled step by step. It hides its object
/// whenever play stops, and leaves it to the scene to show it again.
class CountdownBar : public Component {
 public:
  Ref<Image> fill;
  float step = 0.0f;          ///< What `Step` adds to the value.
  float initialValue = 0.0f;  ///< 0 to 1.
  float duration = 0.0f;      ///< Seconds of play. With 0 it never runs out.
  Event<> onStarted;
  Event<> onStopped;
  Event<> onCompleted;  ///< Stepped up to 1.
  Event<> onFinished;   ///< Out of time.
  Event<> onStepped;
  Ref<Text> readout;  ///< Shows the numbers behind the bar, for tuning.

  void Begin();
  void Step();
  void Stop();
  void Hide();

  static void Describe(TypeInfo<CountdownBar>& type);

  void Start() override { Begin(); }
  void Update() override;

  bool running = false;
  float value = 0.0f;
  float startClock = 0.0f;  ///< The level's clock at `Begin`.

 private:
  void Show(float progress, float target);

  std::string buffer_;
};

}  // namespace hedgelight
