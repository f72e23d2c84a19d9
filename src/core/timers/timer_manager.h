#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/timers/game_timer.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// The register of named timers. They outlast scenes, and advance only while a scene has one of
/// these components.
class TimerManager : public Component {
 public:
  /// Oldest first.
  static inline std::vector<std::shared_ptr<GameTimer>> timers;

  static void ResetStatics() { timers.clear(); }

  /// If the id is taken, that timer counts up from zero again. It keeps its speed, running state
  /// and finished callbacks, but ticks only for `tick`.
  static std::shared_ptr<GameTimer> CreateTimer(const std::string& id, bool running, float speed,
                                                const TimerCallback& tick = {});
  /// Replaces a timer of the same id.
  static std::shared_ptr<GameTimer> CreateCountdown(const std::string& id, int seconds,
                                                    const TimerCallback& tick,
                                                    const TimerCallback& finished);
  static std::shared_ptr<GameTimer> Find(std::string_view id);
  static bool Exists(std::string_view id) { return Find(id) != nullptr; }
  static void ClearAll();
  /// The timers' callbacks may create, replace and clear timers.
  static void UpdateAll();

  static void Describe(TypeInfo<TimerManager>& type);

  void Update() override { UpdateAll(); }
};

}  // namespace hedgelight
