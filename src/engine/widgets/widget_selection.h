#pragma once

#include "engine/host/service.h"
#include "engine/widgets/selectable.h"

namespace hedgelight {

class FocusScope;

/// What is selected, and the scope that it is kept within.
class WidgetSelection : public Service<WidgetSelection> {
 public:
  Ref<GameObject> selected() const { return selected_; }
  /// The control on the selected object, if it has one.
  Ref<Selectable> control() const;
  bool madeByPointer() const { return madeByPointer_; }
  /// The topmost scope as of the last `Settle`.
  Ref<FocusScope> scope() const { return scope_; }

  /// For the game's own choices, which make no sound.
  void Set(Ref<GameObject> object);
  void SetByKeys(Selectable& control);
  void SetByPointer(Selectable& control);

  /// Finds the topmost scope and sees that something usable in it is selected.
  void Settle();
  /// Ends a spell without a selection that the game asked for.
  void Restore();

 private:
  /// How firmly the selection is held.
  enum class Hold {
    Default,  ///< The scope's first choice, which follows the scope while its lists fill up.
    Chosen,
    Cleared,
  };

  Ref<Selectable> ChooseInScope(bool scopeIsNew);
  bool IsUsableInScope(const Ref<Selectable>& control) const;
  void Change(Ref<GameObject> object);

  Ref<GameObject> selected_;
  Ref<FocusScope> scope_;
  Hold hold_ = Hold::Default;
  bool madeByPointer_ = false;
  Vector2 lastSeenAt_;  ///< The middle of the selected control, in screen pixels.
};

}  // namespace hedgelight
