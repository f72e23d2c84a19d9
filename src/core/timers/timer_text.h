#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class GameTimer;
class Text;

/// Shows a timer's seconds and milliseconds, from the moment the timer exists.
class TimerText : public Component {
 public:
  std::string timerId;
  Ref<Text> text;

  static void Describe(TypeInfo<TimerText>& type);

  void Update() override;

 private:
  std::shared_ptr<GameTimer> timer_;
};

}  // namespace hedgelight
