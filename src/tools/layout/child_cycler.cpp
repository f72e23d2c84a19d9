/*
 * Keeps a list of the children and switches from the current one to a neighbour, wrapping at both
 * ends.
 */
#include "tools/layout/child_cycler.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void ChildCycler::Describe(TypeInfo<ChildCycler>& type) {
  type.Required("label", &ChildCycler::label)
      .Field("hideOnStart", &ChildCycler::hideOnStart)
      .Field("objectToHide", &ChildCycler::objectToHide)
      .Hook("Next", &ChildCycler::Next)
      .Hook("Previous", &ChildCycler::Previous);
}

void ChildCycler::Start() {
  // Collected once, so children added later take no part. Show only switches on, so the others
  // have to be inactive already.
  for (const Transform& child : transform().children()) children.push_back(child.gameObject());
  Show(0);
  if (hideOnStart) objectToHide->SetActive(false);
}

void ChildCycler::Turn(int step) {
  At(children, current)->SetActive(false);
  const int count = static_cast<int>(children.size());
  // Adding count keeps the sum from going negative: with 4 children, stepping back from 0 gives 3.
  Show((current + step + count) % count);
}

void ChildCycler::Show(int index) {
  GameObject& child = *At(children, index);
  current = index;
  child.SetActive(true);
  label->SetText(child.name);
}

}  // namespace hedgelight
