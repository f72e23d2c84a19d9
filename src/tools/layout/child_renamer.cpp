/*
 * Goes over the direct children to number their names and to turn their up axes away from a
 * target. Both jobs have their own switch, which their hooks obey too, and Apply runs them in
 * turn.
 */
#include "tools/layout/child_renamer.h"

#include "engine/host/engine.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

/// The shortest turn that brings the up axis to `direction`.
Quaternion UpTowards(Vector3 direction) {
  // Straight up or down the cross product is zero and gives no axis. Forward then serves, as any
  // level axis can turn up into down.
  const Vector3 axis = Vector3::Cross(Vector3::up, direction.normalized());
  return Quaternion::AngleAxis(Vector3::Angle(Vector3::up, direction),
                               axis == Vector3::zero ? Vector3::forward : axis.normalized());
}

}  // namespace

void ChildRenamer::Describe(TypeInfo<ChildRenamer>& type) {
  type.Field("prefix", &ChildRenamer::prefix)
      .Field("renameChildren", &ChildRenamer::renameChildren)
      .Field("firstNumber", &ChildRenamer::firstNumber)
      .Field("orientChildren", &ChildRenamer::orientChildren)
      .Field("target", &ChildRenamer::target)
      .Field("extraRotation", &ChildRenamer::extraRotation)
      .Hook("Apply", &ChildRenamer::Apply)
      .Hook("Rename", &ChildRenamer::Rename)
      .Hook("Orient", &ChildRenamer::Orient)
      .Hook("DestroyWhilePlaying", &ChildRenamer::DestroyWhilePlaying);
}

void ChildRenamer::Apply() {
  Rename();
  Orient();
}

void ChildRenamer::Rename() {
  if (!renameChildren) return;
  int number = firstNumber;
  for (const Transform& child : transform().children()) {
    // At least two digits: "Item 01", but "Item 100".
    child.gameObject().name = Format("{}{:02}", prefix, number++);
  }
}

void ChildRenamer::Orient() {
  if (!orientChildren || !target) return;
  for (Transform& child : transform().children()) {
    if (!child.gameObject().activeInHierarchy()) continue;
    // Set afresh from the target each time, before the extra rotation, so running this again
    // doesn't pile up extra turns.
    child.SetRotation(UpTowards(child.position() - target->position()));
    child.Rotate(extraRotation);
  }
}

void ChildRenamer::DestroyWhilePlaying(Ref<GameObject> object) {
  // Does nothing while the engine isn't running.
  if (Engine::IsRunning()) Destroy(object);
}

}  // namespace hedgelight
