/*
 * Collects a frame's boxes, captions and controls, and follows the mouse press that may become a
 * click. `BeginFrame` must run before the frame's `GUI` calls and `Draw` after them. The lists
 * start empty each frame, while the press outlives it until the button is up or a control claims
 * the click.
 */
#include "engine/widgets/immediate_gui.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "engine/widgets/typesetter.h"

namespace hedgelight {
namespace {

constexpr float kSmallestText = 8;

}  // namespace

void ImmediateGui::BeginFrame() {
  boxes_.clear();
  controls_.clear();
  captionCount_ = 0;
  if (Input::GetKeyDown(KeyCode::Mouse0)) pressedAt_ = Input::mousePosition();
  // The press is kept through the frame of the release, because `AddControl` still needs it to
  // recognise the click.
  if (!Input::GetKey(KeyCode::Mouse0) && !Input::GetKeyUp(KeyCode::Mouse0)) pressedAt_.reset();
}

void ImmediateGui::AddBox(const Rect& area, Color color) { boxes_.push_back({area, color}); }

void ImmediateGui::AddText(const Rect& area, std::string_view text, const GUIStyle& style) {
  // Captions are reused by their order in the frame, and the vector grows only when a frame has
  // more than any before.
  if (captionCount_ == captions_.size()) captions_.emplace_back();
  Caption& caption = captions_[captionCount_++];
  caption.area = area;
  caption.color = style.color;
  caption.layout.Set(text,
                     {.size = style.fontSize,
                      .minSize = kSmallestText,
                      .bold = style.bold,
                      .alignment = style.alignment},
                     area.size());
}

bool ImmediateGui::AddControl(const Rect& area) {
  controls_.push_back(area);
  if (!Input::GetKeyUp(KeyCode::Mouse0) || !IsPressed(area)) return false;
  // The first control to claim a click ends the press, so an overlapping one added later does not
  // fire too.
  pressedAt_.reset();
  return true;
}

bool ImmediateGui::IsPressed(const Rect& area) const {
  return pressedAt_ && area.Contains(*pressedAt_) && area.Contains(Input::mousePosition());
}

bool ImmediateGui::Covers(Vector2 screenPoint) const {
  return std::ranges::any_of(controls_,
                             [&](const Rect& area) { return area.Contains(screenPoint); });
}

void ImmediateGui::Draw(Painter& painter) const {
  for (const Box& box : boxes_) painter.FillRect(box.area, box.color);
  // Captions beyond the count are left from earlier frames. Drawing after the boxes puts text
  // above all of them.
  for (const Caption& caption : std::span(captions_).first(captionCount_)) {
    const TextInk ink{.color = caption.color, .shadowOffset = {1, -1}};
    Typesetter::Get().Draw(painter, caption.layout, caption.area, ink, {}, 1);
  }
}

}  // namespace hedgelight
