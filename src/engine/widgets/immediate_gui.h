#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/service.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/text_layout.h"

namespace hedgelight {

class Painter;

/// Notes what the `GUI` calls of a frame ask for, to draw it afterwards. Areas are screen pixels
/// with y up.
class ImmediateGui : public Service<ImmediateGui> {
 public:
  void BeginFrame();

  void AddBox(const Rect& area, Color color);
  void AddText(const Rect& area, std::string_view text, const GUIStyle& style);
  /// Makes the area a control, and says whether a click on it ends in this frame.
  bool AddControl(const Rect& area);
  /// Whether the mouse went down in the area and is still there.
  bool IsPressed(const Rect& area) const;

  /// Whether a control lies over this point, hiding the canvases from the mouse.
  bool Covers(Vector2 screenPoint) const;
  void Draw(Painter& painter) const;

 private:
  struct Box {
    Rect area;
    Color color;
  };
  struct Caption {
    Rect area;
    Color color;
    TextLayout layout;
  };

  std::vector<Box> boxes_;
  std::vector<Caption> captions_;  ///< Kept from frame to frame for their layouts.
  std::size_t captionCount_ = 0;
  std::vector<Rect> controls_;
  std::optional<Vector2> pressedAt_;
};

}  // namespace hedgelight
