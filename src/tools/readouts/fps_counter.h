#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// Shows the frame rate. It measures in scaled time, so it follows the game's speed.
class FpsCounter : public Component {
 public:
  Ref<Text> fpsText;
  float refreshInterval = 0.5f;  ///< Seconds.
  bool showAverage = true;
  int averageSamples = 10;  ///< Earlier refreshes that the average takes in.

  static void Describe(TypeInfo<FpsCounter>& type);

  void Update() override;

  float elapsed = 0.0f;
  std::deque<float> samples;  ///< The frame time at each recent refresh.

 private:
  float AverageWith(float frameTime);
};

}  // namespace hedgelight
