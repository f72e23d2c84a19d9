/*
 * Keeps one object selected and, while a focus scope is on show, keeps the selection inside the
 * topmost one. The setters record a choice; Settle later checks it against the scope and replaces
 * it if it cannot be used. `hold_` decides whether a choice is kept, looked for again or left
 * empty. Every path ends in Change, which alone writes `selected_` and tells the controls.
 */
#include "engine/widgets/widget_selection.h"

#include <utility>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/control_search.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_speaker.h"

namespace hedgelight {
namespace {

Ref<FocusScope> FindTopmostScope() {
  const auto shown = CanvasStack::Get().shown();
  // Goes from the last shown to the first. A scope that is disabled or barred from interaction is
  // passed over, so the one beneath it takes its place.
  for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
    const Ref<FocusScope> scope = entry->widget.As<FocusScope>();
    if (scope && scope->isActiveAndEnabled() &&
        CanvasGroup::AllowInteraction(scope->gameObject())) {
      return scope;
    }
  }
  return nullptr;
}

}  // namespace

Ref<Selectable> WidgetSelection::control() const {
  return selected_ ? selected_->GetComponent<Selectable>() : nullptr;
}

void WidgetSelection::Set(Ref<GameObject> object) {
  hold_ = object ? Hold::Chosen : Hold::Cleared;
  Change(object);
}

void WidgetSelection::SetByKeys(Selectable& control) {
  // Comes before `Set`, after which the control would count as selected and stay silent.
  if (!control.IsSelected()) WidgetSpeaker::Get().Play(control.selectSound);
  if (scope_) scope_->lastSelected_ = control;
  Set(control.gameObject());
}

void WidgetSelection::SetByPointer(Selectable& control) {
  SetByKeys(control);
  // Change resets this flag, so it is set afterwards, and only if no callback has moved the
  // selection on.
  madeByPointer_ = control.IsSelected();
}

void WidgetSelection::Settle() {
  const Ref<FocusScope> topmost = FindTopmostScope();
  const bool scopeIsNew = std::exchange(scope_, topmost) != topmost;
  if (!scope_) {
    if (selected_ && !selected_->activeInHierarchy()) Change(nullptr);
    return;
  }
  // A cleared selection stays empty until another scope comes to the top or Restore is called.
  if (hold_ == Hold::Cleared && !scopeIsNew) return;

  Ref<Selectable> choice = control();
  // A default is chosen afresh at each Settle, so a control that appears ahead of it takes over.
  if (hold_ != Hold::Chosen || !IsUsableInScope(choice)) choice = ChooseInScope(scopeIsNew);
  if (!choice) {
    hold_ = Hold::Default;
    return Change(nullptr);
  }
  if (hold_ == Hold::Chosen) scope_->lastSelected_ = choice;
  lastSeenAt_ = choice->rectTransform().screenRect().center();
  Change(choice->gameObject());
}

void WidgetSelection::Restore() {
  // Chosen rather than Default, so that Settle returns to the scope's last selection or to the
  // control nearest the old place.
  if (hold_ == Hold::Cleared) hold_ = Hold::Chosen;
  Settle();
}

Ref<Selectable> WidgetSelection::ChooseInScope(bool scopeIsNew) {
  if (IsUsableInScope(scope_->lastSelected_)) {
    hold_ = Hold::Chosen;
    return scope_->lastSelected_;
  }
  // The chosen control is gone, so its nearest neighbour steps in. In a new scope the old position
  // means nothing, and the first control is taken instead.
  if (hold_ == Hold::Chosen && !scopeIsNew) {
    return FindNearestControl(lastSeenAt_, scope_.get());
  }
  hold_ = Hold::Default;
  const Ref<Selectable> first =
      scope_->firstSelected ? FindFirstControl(*scope_->firstSelected) : nullptr;
  return first ? first : FindFirstControl(scope_->gameObject());
}

bool WidgetSelection::IsUsableInScope(const Ref<Selectable>& control) const {
  return control && control->IsInteractable() && scope_->Contains(*control);
}

void WidgetSelection::Change(Ref<GameObject> object) {
  if (object == selected_) return;
  const Ref<Selectable> left = control();
  // Stored before either control is told, so a callback sees the new selection and may change it
  // again.
  selected_ = object;
  madeByPointer_ = false;
  if (left) left->OnSelectionChanged(false);
  // The one that was left may have passed the selection on already.
  const Ref<Selectable> reached = control();
  if (reached && selected_ == object) reached->OnSelectionChanged(true);
}

}  // namespace hedgelight
