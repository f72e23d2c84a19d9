/*
 * Hands the shared string to the widget once, at start; nothing here passes on later changes to
 * it.
 */
#include "core/language/static_text_label.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void StaticTextLabel::Describe(TypeInfo<StaticTextLabel>& type) {
  type.Required("text", &StaticTextLabel::text);
}

void StaticTextLabel::Start() { text->SetText(sharedText); }

}  // namespace hedgelight
