#pragma once

#include <vector>

#include "engine/widgets/pointer_handler.h"

namespace hedgelight {

/// Brings the mouse and each finger to the widgets under them.
class PointerRouter {
 public:
  PointerRouter();

  /// Says whether something was clicked. That happens at most once in a frame.
  bool Update();

 private:
  static constexpr int kMouse = -1;

  struct Press {
    int pointer = kMouse;  ///< Or a finger's id.
    Ref<PointerHandler> handler;
    Vector2 start;
    Vector2 position;
  };

  void UpdateMouse();
  void UpdateTouches();

  void Begin(int pointer, Vector2 position);
  void Move(int pointer, Vector2 position);
  void End(int pointer, bool mayClick);
  Press* Find(int pointer);

  std::vector<Press> presses_;
  Vector2 mousePosition_;
  bool clicked_ = false;
};

}  // namespace hedgelight
