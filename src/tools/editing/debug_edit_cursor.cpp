/*
 * Edits the children of editRoot through three modes. Each update snaps the cursor, then either
 * looks for the object under the mouse or applies the cursor's movement to the held one. Place
 * switches between browsing and holding, and hovered carries the object from one to the other, so
 * moving and resizing rely on it being set.
 */
#include "tools/editing/debug_edit_cursor.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {
namespace {

constexpr float kStepsPerUnit = 2.0f;
constexpr float kBlinkSeconds = 0.1f;

// Ignores height and includes the edges. The sprites lie flat, so local y scale is measured along
// world z.
bool Covers(const Transform& object, Vector3 point) {
  const Vector3 offset = point - object.position();
  const Vector3 size = object.localScale();
  return offset.x >= 0.0f && offset.x <= size.x && offset.z >= 0.0f && offset.z <= size.y;
}

/// Gives the footprint a positive size, with the position at its lower corner.
void Tidy(Transform& object) {
  const auto orOne = [](float side) { return side == 0.0f ? 1.0f : side; };
  const Vector3 scale = object.localScale();
  const Vector3 size{orOne(scale.x), orOne(scale.y), orOne(scale.z)};
  // A negative side shifts the corner by its length: x 5 with width -2 becomes x 3 with width 2. A
  // side of 0 already counts as 1 here and shifts nothing.
  object.SetPosition(object.position() + Vector3::Min({size.x, 0.0f, size.y}, Vector3::zero));
  object.SetLocalScale(Vector3::Abs(size));
}

}  // namespace

void DebugEditCursor::Describe(TypeInfo<DebugEditCursor>& type) {
  type.Base<GroundCursorTool>()
      .Required("editRoot", &DebugEditCursor::editRoot)
      .Required("editAudio", &DebugEditCursor::editAudio)
      .Field("createClip", &DebugEditCursor::createClip)
      .Field("grabClip", &DebugEditCursor::grabClip)
      .Field("releaseClip", &DebugEditCursor::releaseClip)
      .Field("deleteClip", &DebugEditCursor::deleteClip)
      .Field("emptyClip", &DebugEditCursor::emptyClip)
      .Required("infoText", &DebugEditCursor::infoText)
      .Hook("Select", &DebugEditCursor::Select)
      .Hook("Place", &DebugEditCursor::Place)
      .Hook("SetCamera", &DebugEditCursor::SetCamera);
}

void DebugEditCursor::Select(int index) {
  const SpriteRenderer& entry = *At(palette, index);
  if (hovered) hovered->SetEnabled(true);
  selectedIndex = index;
  cursorRenderer->sprite = entry.sprite;
  cursorRenderer->color = entry.color;
  cursorRenderer->transform().SetLocalRotation(entry.transform().localRotation());
}

void DebugEditCursor::Update() {
  mouseWorld = MouseInWorld();
  SnapCursorTo(mouseWorld, kStepsPerUnit);
  // Measured in every mode, so a drag begins from the last cursor position and the object does not
  // jump.
  const Vector3 change = cursorPosition() - std::exchange(snappedPosition, cursorPosition());
  UpdateInfoText();
  cursorRenderer->SetEnabled(mode == Mode::Browse);
  if (mode == Mode::Browse) {
    Browse();
  } else {
    Drag(change);
  }
}

void DebugEditCursor::Browse() {
  FindNearest();
  const bool resize = Input::GetKeyDown(KeyCode::Mouse1);
  const bool erase = Input::GetKeyDown(KeyCode::Mouse2);
  if (!hovered) {
    if (resize || erase) editAudio->PlayOneShot(emptyClip);
    return;
  }
  if (erase) {
    Destroy(hovered->gameObject());
    editAudio->PlayOneShot(deleteClip);
  } else if (resize) {
    Enter(Mode::Resize, grabClip);
  }
  // Visible for the first half of each period: shown 0.04 s into it, hidden at 0.07 s.
  hovered->SetEnabled(Mathf::Repeat(Time::time(), kBlinkSeconds) < kBlinkSeconds / 2);
}

void DebugEditCursor::Drag(Vector3 change) {
  Transform& held = hovered->transform();
  if (mode == Mode::Move) {
    Log::Info("Moving an object");
    held.SetPosition(held.position() + change);
  } else {
    Log::Info("Resizing an object");
    held.SetLocalScale(held.localScale() + Vector3{change.x, change.z, 0.0f});
  }
  // The blink may have left it hidden in the frame it was grabbed.
  hovered->SetEnabled(true);
  // An update runs either Browse or Drag, so the press that starts a resize is not also read here
  // in the same update.
  if (Input::GetKeyDown(KeyCode::Mouse1)) Place();
}

void DebugEditCursor::FindNearest() {
  Ref<SpriteRenderer> nearest;
  float best = Mathf::Infinity;
  for (const Transform& child : editRoot->children()) {
    const float distance = Vector3::Distance(child.position(), cursorPosition());
    // Distance runs to a child's corner, not its centre, so where objects overlap the one with the
    // nearest corner wins. A tie keeps the earlier child.
    if (distance >= best || !Covers(child, mouseWorld)) continue;
    best = distance;
    nearest = child.GetComponent<SpriteRenderer>();
  }
  // The last object may be in the hidden half of its blink, and nothing else would show it again
  // once the mouse has left.
  if (hovered && hovered != nearest) hovered->SetEnabled(true);
  hovered = nearest;
}

void DebugEditCursor::Place() {
  if (mode != Mode::Browse) {
    Enter(Mode::Browse, releaseClip);
  } else if (hovered) {
    Enter(Mode::Move, grabClip);
  } else {
    hovered = CreateAtCursor(*editRoot);
    Enter(Mode::Resize, createClip);
  }
  // Matters most on release: a resize can leave a side negative, and Covers would then match no
  // point of the object.
  if (hovered) Tidy(hovered->transform());
}

void DebugEditCursor::Enter(Mode next, const Asset<AudioClip>& sound) {
  mode = next;
  editAudio->PlayOneShot(sound);
}

void DebugEditCursor::UpdateInfoText() {
  std::string info = DescribePositions() + "\n";
  if (mode == Mode::Move) {
    info += "Moving. Click to let go.";
  } else if (mode == Mode::Resize) {
    info += "Resizing. Click to let go.";
  } else {
    info += "Point at the ground.\n";
    info += hovered ? "Left: move. Right: resize.\nMiddle: delete.\n" : "Left: create and size.\n";
    info += "Nothing is saved.";
  }
  infoText->SetText(info);
}

}  // namespace hedgelight
