#pragma once

#include <span>
#include <vector>

#include "engine/host/service.h"
#include "engine/widgets/widget.h"

namespace hedgelight {

class Canvas;

/// The canvases that are showing. It lays them out and keeps the outcome as one flat list, from
/// which they are drawn and hit-tested, so a pointer always lands on what the player saw.
class CanvasStack : public Service<CanvasStack> {
 public:
  struct Shown {
    Ref<Widget> widget;
    Surroundings surroundings;
  };

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  /// Settles sizes and positions. Widgets that find nothing changed do no work.
  void Arrange();
  /// Lists the enabled widgets as they stand now.
  void Survey();
  void Present();
  void Draw(Painter& painter) const;

  /// From back to front, as of the last survey. Some may have been hidden or destroyed since.
  std::span<const Shown> shown() const { return shown_; }
  /// The frontmost widget that catches a pointer at this screen point.
  Ref<Widget> WidgetAt(Vector2 screenPoint) const;

 private:
  /// Says whether any widget changed something.
  static bool Arrange(GameObject& object, const Rect& parent);
  void Survey(GameObject& object, Surroundings surroundings);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Shown> shown_;
};

}  // namespace hedgelight
