/*
 * Handles leaving a scope: by the cancel action, and by being disabled, when the remembered
 * selection is dropped unless `remember` is set.
 */
#include "engine/widgets/focus_scope.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/widget_speaker.h"

namespace hedgelight {

void FocusScope::Describe(TypeInfo<FocusScope>& type) {
  type.Field("firstSelected", &FocusScope::firstSelected)
      .Field("remember", &FocusScope::remember)
      .Field("cancelSound", &FocusScope::cancelSound)
      .Field("onCancel", &FocusScope::onCancel)
      .Hook("Cancel", &FocusScope::Cancel);
}

void FocusScope::Cancel() {
  // Comes first, since a listener of `onCancel` may hide or destroy this scope.
  WidgetSpeaker::Get().Play(cancelSound);
  onCancel.Invoke();
}

void FocusScope::OnDisable() {
  if (!remember) lastSelected_ = nullptr;
}

}  // namespace hedgelight
