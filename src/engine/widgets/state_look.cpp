/*
 * Tints a graphic, and may swap its sprite, by the state of a control. Present runs each frame: it
 * reads the state, lets TintFor pick the target colour and moves the graphic's tint towards it.
 * OnEnable sets `fresh_`, which makes the next Present look both components up again and jump to
 * the target without a fade.
 */
#include "engine/widgets/state_look.h"

#include "engine/graphics/sprite.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"

namespace hedgelight {
namespace {

Color MoveTowards(Color from, Color to, float step) {
  return {Mathf::MoveTowards(from.r, to.r, step), Mathf::MoveTowards(from.g, to.g, step),
          Mathf::MoveTowards(from.b, to.b, step), Mathf::MoveTowards(from.a, to.a, step)};
}

}  // namespace

void StateLook::Describe(TypeInfo<StateLook>& type) {
  type.Field("normal", &StateLook::normal)
      .Field("selected", &StateLook::selected)
      .Field("pressed", &StateLook::pressed)
      .Field("disabled", &StateLook::disabled)
      .Field("selectedSprite", &StateLook::selectedSprite)
      .Field("fadeSeconds", &StateLook::fadeSeconds);
}

void StateLook::Present() {
  if (fresh_) {
    graphic_ = GetComponent<Graphic>();
    control_ = gameObject().GetComponentInParent<Selectable>();
  }
  const SelectableState state = control_->state();
  const bool atOnce = fresh_ || fadeSeconds <= 0;
  fresh_ = false;

  // The step is a share of the full 0..1 range: with `fadeSeconds` at 0.08, a frame of 0.016 s
  // moves each channel by up to 0.2, so a change of 0.5 takes three frames.
  graphic_->tint =
      atOnce ? TintFor(state)
             : MoveTowards(graphic_->tint, TintFor(state), Time::unscaledDeltaTime() / fadeSeconds);
  if (selectedSprite) {
    const bool lit = state == SelectableState::Selected || state == SelectableState::Pressed;
    graphic_.As<Image>()->overrideSprite = lit ? selectedSprite : nullptr;
  }
}

Color StateLook::TintFor(SelectableState state) const {
  switch (state) {
    case SelectableState::Selected:
      return selected;
    case SelectableState::Pressed:
      return pressed;
    case SelectableState::Disabled:
      return disabled;
    default:
      return normal;
  }
}

}  // namespace hedgelight
