/*
 * Keeps a pair of markers for each registered character and moves them once a frame. Update first
 * has EnsureMarkers fit the pairs to the registry. It then picks a goal by distance, from
 * HoverOver or PointAt, and Glide takes the screen marker one step towards it. The marker's own
 * transform holds the state between frames, so a character that crosses from near to far makes its
 * marker slide and turn instead of jump. Index i stands for the same character in the registry and
 * in both marker lists.
 */
#include "ui/hud/npc_indicators.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/screen.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/rect_transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/npc/npc.h"
#include "gameplay/presentation/particle_sprite_matcher.h"

namespace hedgelight {
namespace {

constexpr float kNearDistance = 9.0f;
constexpr Vector2 kHoverOffset{0.0f, 32.0f};
constexpr float kRingRadius = 64.0f;
constexpr float kOffsetSpeed = 128.0f;    ///< Canvas units a second.
constexpr float kAnchorSpeed = 1.0f;      ///< Screens a second.
constexpr float kNearTurnSpeed = 180.0f;  ///< Degrees a second.
constexpr float kFarTurnSpeed = 360.0f;

/// Where a screen marker is heading.
struct MarkerGoal {
  Vector2 anchor;
  Vector2 offset;
  float degrees;
  float turnSpeed;
};

/// 0..1 from the bottom left of the screen.
Vector2 ScreenFraction(Vector3 worldPoint) {
  // Screen points are in pixels. Divided by the screen's size they fit the 0..1 scale of anchors,
  // so 960 on a screen 1920 wide gives 0.5.
  const Vector3 point = Camera::main()->WorldToScreenPoint(worldPoint);
  return {point.x / static_cast<float>(Screen::width()),
          point.y / static_cast<float>(Screen::height())};
}

MarkerGoal HoverOver(Vector3 character) {
  const Vector2 anchor = ScreenFraction(character);
  Log::Info("A marker hovers at {}, {}", anchor.x, anchor.y);
  return {anchor, kHoverOffset, 0.0f, kNearTurnSpeed};
}

MarkerGoal PointAt(Vector3 character, const Transform& centre) {
  const Vector3 direction = (character - centre.position()).normalized();
  // The half turn is there because an unturned marker points down. A character straight along the
  // centre's up has an angle of 0, so degrees is 180, outwards is (0, 1) and the marker sits 64
  // units above the centre, pointing up.
  const float degrees = Vector3::SignedAngle(centre.up(), direction, centre.forward()) + 180.0f;
  const float radians = degrees * Mathf::Deg2Rad;
  const Vector2 outwards{Mathf::Sin(radians), -Mathf::Cos(radians)};
  Log::Info("A marker points out of sight, with a sine of {}", outwards.x);
  return {ScreenFraction(centre.position()), outwards * kRingRadius, degrees, kFarTurnSpeed};
}

void Glide(RectTransform& marker, const MarkerGoal& goal) {
  const float seconds = Time::deltaTime();
  const Vector2 anchor =
      Vector2::MoveTowards(marker.anchorMin(), goal.anchor, seconds * kAnchorSpeed);
  // Both anchors get the same point, so the marker is placed by it and not stretched.
  marker.SetAnchors(anchor, anchor);
  marker.SetAnchoredPosition(
      Vector2::MoveTowards(marker.anchoredPosition(), goal.offset, seconds * kOffsetSpeed));
  // Turns the short way round, also across 0 and 360 degrees.
  const float degrees = Mathf::MoveTowardsAngle(marker.transform().localEulerAngles().z,
                                                goal.degrees, seconds * goal.turnSpeed);
  marker.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

template <class Marker>
void AppendCopyOfFirst(std::vector<Ref<Marker>>& markers) {
  // More copies need a template, so neither list may be empty once there is a character.
  Marker& first = *At(markers, 0);
  markers.push_back(Instantiate(first, first.transform().parent().get()));
}

int CharacterCount() { return static_cast<int>(Npc::Registry.size()); }

const CharacterMotor& MotorOf(int index) { return *At(Npc::Registry, index)->motor; }

}  // namespace

void NpcIndicators::Describe(TypeInfo<NpcIndicators>& type) {
  type.Required("screenMarkers", &NpcIndicators::screenMarkers)
      .Required("worldMarkers", &NpcIndicators::worldMarkers);
}

void NpcIndicators::Start() {
  EnsureMarkers(CharacterCount());
  const Vector2 start = ScreenFraction(transform().parent()->position());
  for (const Ref<RectTransform>& marker : screenMarkers) marker->SetAnchoredPosition(start);
}

void NpcIndicators::EnsureMarkers(int count) {
  // Runs to the larger of the count and the list. With 1 pair and a count of 3, two pairs are
  // added; with 3 pairs and a count of 1, two are hidden and kept for later. Only the screen list
  // is measured, so both lists must start at the same length.
  for (int i = 0; i < count || i < std::ssize(screenMarkers); ++i) {
    if (i == std::ssize(screenMarkers)) {
      AppendCopyOfFirst(screenMarkers);
      AppendCopyOfFirst(worldMarkers);
    }
    At(screenMarkers, i)->gameObject().SetActive(i < count);
    At(worldMarkers, i)->gameObject().SetActive(i < count);
    if (i < count) At(worldMarkers, i)->source = MotorOf(i).CurrentRenderer();
  }
}

void NpcIndicators::Update() {
  const int count = CharacterCount();
  EnsureMarkers(count);
  const Transform& centre = *transform().parent();
  for (int i = 0; i < count; ++i) {
    const Vector3 character = MotorOf(i).skin->transform().position();
    // Compares squares, which spares a root. A character exactly 9 away counts as far, and one at
    // the centre itself is near, so PointAt never has to take a direction from a zero vector.
    const bool isNear =
        (character - centre.position()).sqrMagnitude() < kNearDistance * kNearDistance;
    Glide(*At(screenMarkers, i), isNear ? HoverOver(character) : PointAt(character, centre));
    At(worldMarkers, i)->transform().SetPosition(character);
  }
}

}  // namespace hedgelight
