/*
 * Turns each immediate-mode call into boxes, captions and controls noted in `ImmediateGui`, which
 * draws them later. Areas come in with y down and are flipped once by `YUp`; everything after that
 * works with y up. Clicks are answered within the call itself, from the mouse state that
 * `ImmediateGui` holds.
 */
#include "engine/widgets/gui.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/immediate_gui.h"
#include "engine/widgets/insets.h"
#include "engine/widgets/rect_math.h"

namespace hedgelight {
namespace {

constexpr Color kIdle{0.08f, 0.2f, 0.22f, 0.9f};
constexpr Color kHovered{0.16f, 0.38f, 0.36f, 0.95f};
constexpr Color kPressed{0.04f, 0.1f, 0.12f, 0.95f};
constexpr Color kTick{1, 0.8f, 0.28f};
constexpr float kTickBoxSize = 16;

// On a screen 600 high, an area at y 10 with height 20 ends at 30 and so becomes y 570.
Rect YUp(const Rect& area) {
  return {area.x, static_cast<float>(Screen::height()) - area.yMax(), area.width, area.height};
}

Color FaceColor(const Rect& area) {
  if (ImmediateGui::Get().IsPressed(area)) return kPressed;
  return area.Contains(Input::mousePosition()) ? kHovered : kIdle;
}

}  // namespace

void GUIStyle::Describe(TypeInfo<GUIStyle>& type) {
  type.Field("fontSize", &GUIStyle::fontSize)
      .Field("bold", &GUIStyle::bold)
      .Field("alignment", &GUIStyle::alignment)
      .Field("color", &GUIStyle::color);
}

void GUI::Label(const Rect& area, std::string_view text, const GUIStyle& style) {
  ImmediateGui::Get().AddText(YUp(area), text, style);
}

bool GUI::Button(const Rect& area, std::string_view text) {
  ImmediateGui& gui = ImmediateGui::Get();
  const Rect face = YUp(area);
  // The gap keeps stacked buttons apart.
  gui.AddBox(Insets{0, 1, 1, 0}.Inside(face), FaceColor(face));
  gui.AddText(face, text, {.alignment = Alignment::Center});
  // Comes after `FaceColor`, because a completed click forgets the press and the face would lose
  // its pressed colour in that frame.
  return gui.AddControl(face);
}

bool GUI::Toggle(const Rect& area, bool value, std::string_view text) {
  ImmediateGui& gui = ImmediateGui::Get();
  const Rect face = YUp(area);
  // Comes before the drawing, so that the tick already shows the new value in the frame of the
  // click.
  if (gui.AddControl(face)) value = !value;

  const Rect box = AlignedIn(face, Vector2::one * kTickBoxSize, PointOf(Alignment::Left));
  gui.AddBox(box, FaceColor(face));
  if (value) gui.AddBox(Insets{4, 4, 4, 4}.Inside(box), kTick);
  gui.AddText(Insets{.left = kTickBoxSize + 6}.Inside(face), text, {.alignment = Alignment::Left});
  return value;
}

}  // namespace hedgelight
