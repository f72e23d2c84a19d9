/*
 * Turns queued device reports into a steady picture of input for one frame. Post appends to the
 * queue; BeginFrame resets the per-frame values, then hands each report to its Take overload until
 * one returns false. A Take also returns true for a report it ignores, since false would hold up
 * the queue. held_ is the union of keyboard, mouse and pad keys and has to be gathered again when
 * one of them changes, while heldBefore_ keeps the last frame's union for spotting changes.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

/// More than a frame brings, so that the queue never grows in play.
constexpr std::size_t kReservedReports = 256;

bool IsKey(KeyCode key) { return key > KeyCode::None && static_cast<int>(key) < kKeyCodeCount; }

bool HasLifted(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool HasJustLanded(const Touch& touch) { return touch.phase == TouchPhase::Began; }

}  // namespace

InputState::InputState() { queue_.reserve(kReservedReports); }

const InputMap& InputState::map() {
  if (!map_) map_ = Resources::Load<InputMap>("input");
  return *map_;
}

bool InputState::Contains(const KeySet& keys, KeyCode key) {
  return IsKey(key) && keys[static_cast<int>(key)];
}

void InputState::BeginFrame() {
  // This and the ageing of touches have to come before the queue is read. With no key changed and
  // no touch just landed, the first waiting report is sure to be taken, so the queue moves on each
  // frame. Down, up, down of one key in a single batch thus spreads over three frames.
  heldBefore_ = held_;
  mouseMovement_ = wheel_ = Vector2::zero;
  AgeTouches();

  const auto take = [this](const auto& report) { return Take(report); };
  auto waiting = queue_.begin();
  while (waiting != queue_.end() && std::visit(take, *waiting)) ++waiting;
  queue_.erase(queue_.begin(), waiting);
}

float InputState::Read(const InputAxis& axis) const {
  const auto anyHeld = [this](const std::vector<KeyCode>& keys) {
    return std::ranges::any_of(keys, [this](KeyCode key) { return IsHeld(key); });
  };
  // Opposite keys cancel to 0. A later value replaces this only if it is strictly larger in size:
  // a held positive key gives 1, a stick at -0.4 leaves it, a mouse value of -3 wins.
  float strongest = static_cast<float>(anyHeld(axis.positive) - anyHeld(axis.negative));
  const auto offer = [&strongest](float value) {
    if (Mathf::Abs(value) > Mathf::Abs(strongest)) strongest = value;
  };
  for (const Pad& pad : pads_) offer(axis.FromPad(pad.axes));
  offer(axis.FromMouse(mouseMovement_, wheel_));
  return strongest;
}

bool InputState::Take(const KeyChanged& report) {
  // FindPad with an empty id would return a free slot, so keyboard and mouse reports must not
  // reach it.
  Pad* const pad = report.pad ? FindPad(report.pad) : nullptr;
  if (!IsKey(report.key) || (report.pad && !pad)) return true;

  KeySet& keys = pad ? pad->buttons : keyboardAndMouse_;
  if (Contains(keys, report.key) == report.held) return true;
  if (Changed(report.key)) return false;
  keys[static_cast<int>(report.key)] = report.held;
  GatherHeldKeys();
  return true;
}

void InputState::GatherHeldKeys() {
  held_ = keyboardAndMouse_;
  for (const Pad& pad : pads_) held_ |= pad.buttons;
}

bool InputState::Take(const MouseMoved& report) {
  // A click must be seen where it happened.
  if (Changed(KeyCode::Mouse0) || Changed(KeyCode::Mouse1) || Changed(KeyCode::Mouse2))
    return false;
  // The first report has no earlier position and counts as no movement.
  mouseMovement_ += report.position - mousePosition_.value_or(report.position);
  mousePosition_ = report.position;
  return true;
}

bool InputState::Take(const WheelTurned& report) {
  wheel_ += report.notches;
  return true;
}

void InputState::AgeTouches() {
  for (Touch& touch : touches_) {
    touch.deltaPosition = Vector2::zero;
    if (HasLifted(touch)) {
      fingers_[touch.fingerId].reset();
    } else {
      touch.phase = TouchPhase::Stationary;
    }
  }
  std::erase_if(touches_, HasLifted);
}

Touch* InputState::FindTouch(std::int64_t finger) {
  const auto found = std::ranges::find_if(
      touches_, [&](const Touch& touch) { return fingers_[touch.fingerId] == finger; });
  return found == touches_.end() ? nullptr : &*found;
}

bool InputState::Take(const TouchBegan& report) {
  // A repeated landing of a finger still down is dropped; one that lifted this frame waits until
  // AgeTouches has removed the old touch.
  if (const Touch* const earlier = FindTouch(report.finger)) return !HasLifted(*earlier);

  // Takes the lowest free slot, so fingerId stays small: when finger 0 of two has gone, the next
  // to land is 0 again.
  auto slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = report.finger;
  touches_.push_back({static_cast<int>(slot - fingers_.begin()), report.position});
  return true;
}

bool InputState::Take(const TouchMoved& report) {
  Touch* const touch = FindTouch(report.finger);
  if (!touch || HasLifted(*touch) || touch->position == report.position) return true;
  // Moving now would overwrite Began and the landing place before the frame has shown them.
  if (HasJustLanded(*touch)) return false;
  touch->deltaPosition += report.position - touch->position;
  touch->position = report.position;
  touch->phase = TouchPhase::Moved;
  return true;
}

bool InputState::Take(const TouchEnded& report) {
  Touch* const touch = FindTouch(report.finger);
  if (!touch || HasLifted(*touch)) return true;
  if (HasJustLanded(*touch)) return false;
  touch->phase = TouchPhase::Ended;
  return true;
}

InputState::Pad* InputState::FindPad(std::optional<int> id) {
  const auto found = std::ranges::find_if(pads_, [&](const Pad& pad) { return pad.id == id; });
  return found == pads_.end() ? nullptr : &*found;
}

bool InputState::Take(const PadConnected& report) {
  Pad* pad = FindPad(report.pad);
  // Free slots are reused before the list grows, so other pads keep their index in padNames_.
  if (!pad) pad = FindPad(std::nullopt);
  if (!pad) pad = &pads_.emplace_back();
  pad->id = report.pad;
  padNames_.resize(pads_.size());
  padNames_[pad - pads_.data()] = report.name;
  return true;
}

bool InputState::Take(const PadDisconnected& report) {
  Pad* const pad = FindPad(report.pad);
  if (!pad) return true;
  // Clearing the pad releases its buttons, so a press from this frame has to be seen first.
  if (AnyKeyWentDown()) return false;
  *pad = {};
  padNames_[pad - pads_.data()].clear();
  GatherHeldKeys();
  return true;
}

bool InputState::Take(const PadAxisMoved& report) {
  if (Pad* const pad = FindPad(report.pad)) pad->axes[static_cast<int>(report.axis)] = report.value;
  return true;
}

bool InputState::Take(const FocusLost&) {
  if (AnyKeyWentDown() || std::ranges::any_of(touches_, HasJustLanded)) return false;
  keyboardAndMouse_.reset();
  for (Pad& pad : pads_) pad = {pad.id};
  GatherHeldKeys();
  for (Touch& touch : touches_) {
    if (!HasLifted(touch)) touch.phase = TouchPhase::Canceled;
  }
  return true;
}

}  // namespace hedgelight
