#pragma once

#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/immediate_gui.h"
#include "engine/widgets/key_router.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/typesetter.h"
#include "engine/widgets/widget_selection.h"
#include "engine/widgets/widget_speaker.h"

namespace hedgelight {

class TypeRegistry;

/// All the widgets' state, and their three places in a frame.
class WidgetSystem {
 public:
  static void RegisterComponents(TypeRegistry& types);

  /// Before the game's updates.
  void HandleInput();
  /// After them: lays out, settles the selection and notes what is to be drawn.
  void Prepare();
  /// Shows what `Prepare` left, and changes nothing.
  void Draw(Painter& painter);

 private:
  Typesetter typesetter_;
  CanvasStack canvases_;
  WidgetSelection selection_;
  WidgetSpeaker speaker_;
  PointerRouter pointers_;
  KeyRouter keys_;
  ImmediateGui gui_;
};

}  // namespace hedgelight
