/*
 * Runs the widgets' share of a frame in three stages over shared members. Input goes to the
 * pointers before the keys, Prepare then arranges the canvases and settles the selection, and Draw
 * paints the outcome. The stages depend on that order, because drawing relies on what Prepare has
 * left behind.
 */
#include "engine/widgets/widget_system.h"

#include "engine/graphics/painter.h"
#include "engine/scene/type_info.h"
#include "engine/scene/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/menu_buttons.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_clip.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/state_look.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace hedgelight {

void WidgetSystem::RegisterComponents(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, RectTransform, RectClip, ListLayout, GridLayout>();
  types.Add<Graphic, Text, Image, RawImage>();
  types.Add<Selectable, Button, Toggle, ToggleGroup, Slider, ScrollRect, Scrollbar>();
  types.Add<StateLook, FocusScope, MenuButtons>();
}

void WidgetSystem::HandleInput() {
  Guarded(nullptr, [this] {
    // A click may have changed the screen, which the keys should meet only once it has been seen.
    if (!pointers_.Update()) keys_.Update();
  });
  gui_.BeginFrame();
}

void WidgetSystem::Prepare() {
  canvases_.Arrange();
  // Surveyed before the selection settles, so that it settles against this frame's arrangement and
  // not the previous one.
  canvases_.Survey();
  Guarded(nullptr, [this] { selection_.Settle(); });
  canvases_.Present();
  // Presenting shows marks, moves handles and scrolls.
  canvases_.Survey();
}

void WidgetSystem::Draw(Painter& painter) {
  painter.SetBlendMode(BlendMode::Alpha);
  typesetter_.BeginFrame();
  canvases_.Draw(painter);
  // Painted after the canvases, so the immediate widgets land on top of them.
  gui_.Draw(painter);
}

}  // namespace hedgelight
