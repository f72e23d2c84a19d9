/*
 * Fits canvases to the screen. One scale, set by the tighter screen direction, links canvas units
 * to pixels, and `CoverScreen` poses the transform to match, in screen pixels or on a plane before
 * `worldCamera`. An outermost canvas poses itself and places its tree on being enabled, then joins
 * the `CanvasStack`, which poses it again at every `Arrange`.
 */
#include "engine/widgets/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/host/screen.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/rect_math.h"
#include "engine/widgets/rect_transform.h"

namespace hedgelight {
namespace {

/// How far before its camera a canvas stands, in world units.
constexpr float kPlaneDistance = 10;

// At least one pixel each way, so the scale stays above zero and `area` can divide by it.
Vector2 ScreenSize() {
  return Vector2::Max({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                      Vector2::one);
}

/// Writes only what differs, since each write makes every descendant's world position stale.
void Pose(Transform& transform, Vector3 position, Quaternion rotation, float worldScale) {
  const Ref<Transform> parent = transform.parent();
  // The parent's scale is divided out: a world scale of 1.5 under a parent of 3 needs a local 0.5.
  // A parent of zero cannot be divided by.
  const float inherited = parent ? Mathf::Abs(parent->lossyScale().y) : 1;
  const Vector3 scale = Vector3::one * (inherited > 0 ? worldScale / inherited : worldScale);
  if (transform.localScale() != scale) transform.SetLocalScale(scale);
  if (transform.rotation() != rotation) transform.SetRotation(rotation);
  if (transform.position() != position) transform.SetPosition(position);
}

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
  type.Field("sortOrder", &Canvas::sortOrder).Field("worldCamera", &Canvas::worldCamera);
}

float Canvas::scaleFactor() {
  const Vector2 screen = ScreenSize();
  // A screen of 1920 by 1440 gives min(1.5, 2) = 1.5, which makes `area` 1280 by 960.
  return Mathf::Min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
}

Affine Canvas::ToScreen() {
  const float scale = scaleFactor();
  return {ScreenSize() / 2, Vector2::right * scale, Vector2::up * scale};
}

Rect Canvas::area() { return AlignedIn({}, ScreenSize() / scaleFactor(), {0.5f, 0.5f}); }

void Canvas::ForceUpdateCanvases() { CanvasStack::Get().Arrange(); }

void Canvas::CoverScreen() {
  if (!worldCamera) {
    return Pose(transform(), ToVector3(ToScreen().origin, 0), Quaternion::identity, scaleFactor());
  }
  const auto seenAt = [this](Vector2 point) {
    return worldCamera->ScreenToWorldPoint(ToVector3(ToScreen().Apply(point), kPlaneDistance));
  };
  const float width = kDesignSize.x;
  // The world distance that the design's width spans on that plane, shared out per canvas unit.
  Pose(transform(), seenAt({}), worldCamera->transform().rotation(),
       Vector3::Distance(seenAt({}), seenAt({width, 0})) / width);
}

void Canvas::OnEnable() {
  // Within another canvas it is just one more of that canvas's rectangles.
  const Ref<Transform> parent = transform().parent();
  if (parent && parent->gameObject().GetComponentInParent<Canvas>()) return;

  rectTransform().isScreen_ = true;
  CoverScreen();
  rectTransform().PlaceTree();
  CanvasStack::Get().Add(*this);
}

// A nested canvas was never added, and removing it then erases nothing.
void Canvas::OnDisable() { CanvasStack::Get().Remove(*this); }

}  // namespace hedgelight
