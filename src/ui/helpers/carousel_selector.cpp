/*
 * Turns a ring of children by drag or by selection. Each update places the children from the
 * current rotation, then either follows the pointer or settles towards the selected slot, and last
 * wraps the index. `rotation` and `selectedIndex` drive each other: a drag derives the index from
 * the rotation, and settling derives the rotation from the index.
 */
#include "ui/helpers/carousel_selector.h"

#include "engine/graphics/gizmos.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/screen.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kDegreesPerTurn = 360.0f;
constexpr float kSettleDegreesPerSecond = 360.0f;
constexpr float kHalfTurn = 0.5f;
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kSlotGizmoRadius = 0.125f;

float TurnsTo(int slot, int count) { return static_cast<float>(slot) / static_cast<float>(count); }

/// Radians from the back of the ellipse.
float SlotAngle(int slot, int count, float rotation) {
  // The half turn brings a slot to the front when `rotation` equals its share. With 4 children,
  // slot 1 and rotation 0.25, the angle is half a circle, its cosine is -1, and the child lands at
  // the bottom.
  return (TurnsTo(slot, count) + kHalfTurn - rotation) * 2 * Mathf::PI;
}

}  // namespace

void CarouselSelector::Describe(TypeInfo<CarouselSelector>& type) {
  type.Field("radiusX", &CarouselSelector::radiusX)
      .Field("radiusY", &CarouselSelector::radiusY)
      .Field("useDepth", &CarouselSelector::useDepth)
      .Field("dimOthers", &CarouselSelector::dimOthers)
      .Required("container", &CarouselSelector::container)
      .Field("rotation", &CarouselSelector::rotation)
      .Field("selectedIndex", &CarouselSelector::selectedIndex)
      .Hook("Step", &CarouselSelector::Step)
      .Hook("ResetCarousel", &CarouselSelector::ResetCarousel);
}

void CarouselSelector::ResetCarousel() {
  // Slot 0 rests at rotation 0, so -0.5 is the point opposite it.
  rotation = -kHalfTurn;
  selectedIndex = 0;
}

void CarouselSelector::Update() {
  const int count = container->childCount();
  // An empty container must stop here, because the count is a divisor below, both for the slots
  // and for wrapping the index.
  if (count <= 0) return;

  PlaceChildren(count);
  if (Input::touches().empty() && !Input::GetKey(KeyCode::Mouse0)) {
    Settle(count);
  } else {
    FollowDrag(count);
  }
  // Wrapping comes after the branch because a `Step` or a drag may leave the index out of range.
  // With 4 children, -1 becomes 3 and 5 becomes 1.
  selectedIndex = SelectionAmong(count);
  lastMouse = Input::mousePosition();
}

void CarouselSelector::PlaceChildren(int count) {
  for (int i = 0; i < count; ++i) {
    Transform& child = container->GetChild(i);
    const float angle = SlotAngle(i, count, rotation);
    const float back = Mathf::Cos(angle);
    // Negating the angle sets the direction in which the slots run: with 4 children and rotation
    // 0, slot 1 has x at +`radiusX`.
    child.SetLocalPosition({Mathf::Sin(-angle) * radiusX, back * radiusY, useDepth ? back : 0});
    if (const Ref<SpriteRenderer> renderer = child.GetComponent<SpriteRenderer>()) {
      renderer->color = dimOthers && i != selectedIndex ? kDimmed : Color::white;
    }
  }
}

void CarouselSelector::Settle(int count) {
  const float target = TurnsTo(selectedIndex, count) * kDegreesPerTurn;
  // Working on angles lets the ring cross the seam between the last slot and the first. A frame of
  // 0.05 s turns it by 18 degrees at most.
  const float degrees = Mathf::MoveTowardsAngle(rotation * kDegreesPerTurn, target,
                                                Time::deltaTime() * kSettleDegreesPerSecond);
  rotation = degrees / kDegreesPerTurn;
  restDistance = Mathf::Abs(rotation - target / kDegreesPerTurn);
}

void CarouselSelector::FollowDrag(int count) {
  Log::Info("{} is being dragged", name());
  const auto width = static_cast<float>(Screen::width());
  if (!Input::touches().empty()) rotation += Input::touches().front().deltaPosition.x / width;
  // The way that the mouse came before its button went down is no part of the drag.
  if (Input::GetKeyDown(KeyCode::Mouse0)) lastMouse = Input::mousePosition();
  const float mouseTurns = (lastMouse.x - Input::mousePosition().x) / width;
  rotation += mouseTurns;
  // Picks the slot nearest the front, which is where the ring settles on release: 4 children at
  // 0.3 turns give 1.2, so slot 1.
  selectedIndex = Mathf::RoundToInt(static_cast<float>(count) * rotation);
  Log::Info("The mouse turned it by {}", mouseTurns);
}

void CarouselSelector::OnDrawGizmos() {
  const int count = container->childCount();
  const auto slotPosition = [&](int slot) {
    const float angle = SlotAngle(slot, count, 0);
    return transform().position() +
           Vector3{Mathf::Sin(angle) * radiusX, 0, Mathf::Cos(angle) * radiusY};
  };
  for (int i = 0; i < count; ++i) {
    Gizmos::DrawWireSphere(slotPosition(i), kSlotGizmoRadius);
    // Slot `count` is a full turn on from slot 0, so the last line closes the ring.
    Gizmos::DrawLine(slotPosition(i), slotPosition(i + 1));
  }
}

}  // namespace hedgelight
