/*
 * Keeps each object's place relative to its parent and works out its place in the world when that
 * is asked for. The local setters are the way in for changes: world setters convert their value
 * and pass it to them, and they mark the transform and those below it as stale. UpdateWorld then
 * rebuilds the cached frame from the local values and the parent's frame. Top-level objects hang
 * under a hidden root, which parent and Find don't hand out.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace hedgelight {
namespace {

/// Exact, unlike `==`: a slow drift must not be mistaken for standing still.
bool Identical(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A quaternion and its negative are the same rotation but count as different here, which costs
// only a needless update.
bool Identical(Quaternion a, Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// An axis scaled to zero has lost its information, so it gives 0 instead of infinity: 6 over 2 is
// 3, 6 over 0 is 0.
Vector3 Unscale(Vector3 v, Vector3 scale) {
  const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

const Transform* FindChild(const Transform& parent, std::string_view name) {
  for (const Transform& child : parent.children()) {
    if (child.name() == name) return &child;
  }
  return nullptr;
}

}  // namespace

// The names used in data stand for local values, so "position" is relative to the parent. Going
// through the setters keeps the stale mark right.
void Transform::Describe(TypeInfo<Transform>& type) {
  type.Property("position", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("rotation", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("scale", &Transform::localScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
  // The exchange stores the new value and hands back the old one, so this compares old with new.
  if (!Identical(std::exchange(localPosition_, position), position)) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (!Identical(std::exchange(localRotation_, rotation), rotation)) MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (!Identical(std::exchange(localScale_, scale), scale)) MarkMoved();
}

Vector3 Transform::lossyScale() const {
  const WorldFrame& frame = world();
  return {Vector3::Dot(frame.x, right()), Vector3::Dot(frame.y, up()),
          Vector3::Dot(frame.z, forward())};
}

// With a parent at x = 10, unturned and scaled by 2, a world x of 16 becomes a local x of (16 -
// 10) / 2 = 3.
void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(above() ? above()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(above() ? Quaternion::Inverse(above()->rotation()) * rotation : rotation);
}

Vector3 Transform::TransformVector(Vector3 local) const {
  const WorldFrame& frame = world();
  return frame.x * local.x + frame.y * local.y + frame.z * local.z;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  if (above()) point = above()->InverseTransformPoint(point);
  return Unscale(Quaternion::Inverse(localRotation_) * (point - localPosition_), localScale_);
}

Transform* Transform::above() const {
  const GameObject* parent = gameObject().parent_;
  return parent ? &parent->transform() : nullptr;
}

Ref<Transform> Transform::parent() const { return above() && above()->above() ? above() : nullptr; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == nullptr) parent = &World::Get().sceneRoot().transform();
  if (parent == above()) return;
  // An object counts as its own child here, so this also refuses itself as parent. It comes before
  // any change, so a refusal leaves the tree as it was.
  if (parent->IsChildOf(*this)) throw std::invalid_argument("an object can't be put inside itself");

  const Placement placement{position(), rotation()};
  const Vector3 scale = lossyScale();
  parent->gameObject().Adopt(gameObject().LeaveParent());
  if (worldPositionStays) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    // At a local scale of one, lossyScale shows what the new parents contribute. If that is 4 and
    // the old world scale was 2, the local scale becomes 0.5. The rotation must be set first, as
    // it decides which parent axes count.
    SetLocalScale(Vector3::one);
    SetLocalScale(Unscale(scale, lossyScale()));
  }
  gameObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (above() && above()->IsChildOf(ancestor));
}

// Empty steps and "." stay in place, ".." goes up, and the first child with a matching name wins.
// A path may pass through the root but not end there: that gives nothing, like a missing step.
Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      at = at->above();
    } else if (step != "." && !step.empty()) {
      at = FindChild(*at, step);
    }
  }
  return at && at->above() ? &at->transform() : nullptr;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = gameObject().parent_->children_;
  std::unique_ptr<GameObject> self = gameObject().LeaveParent();
  // The object has already been taken out, so with four siblings the index is clamped to 0 to 3,
  // and 3 puts it last.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                  std::move(self));
}

void Transform::UpdateWorld() const {
  // Each axis is the world vector of one local unit, scale included. The rotation is kept apart,
  // without scale.
  world_ = {localPosition_, localRotation_, localRotation_ * Vector3::right * localScale_.x,
            localRotation_ * Vector3::up * localScale_.y,
            localRotation_ * Vector3::forward * localScale_.z};
  if (const Transform* parent = above()) {
    world_ = {parent->TransformPoint(world_.position), parent->rotation() * world_.rotation,
              parent->TransformVector(world_.x), parent->TransformVector(world_.y),
              parent->TransformVector(world_.z)};
  }
  stale_ = false;
}

void Transform::MarkMoved() {
  // If it was already stale, those below were marked with it, so the walk can end here. Watchers
  // hear of further moves only after UpdateWorld has cleared the mark.
  if (std::exchange(stale_, true)) return;
  for (TransformWatcher* watcher : watchers_) watcher->OnTransformMoved();
  for (const auto& child : gameObject().children_) child->transform().MarkMoved();
}

}  // namespace hedgelight
