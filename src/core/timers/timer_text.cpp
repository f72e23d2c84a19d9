/*
 * Looks for the timer by id each frame until it finds one, then keeps that handle and writes its
 * time to the text.
 */
#include "core/timers/timer_text.h"

#include "core/timers/timer_manager.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void TimerText::Describe(TypeInfo<TimerText>& type) {
  type.Field("timerId", &TimerText::timerId).Field("text", &TimerText::text);
}

void TimerText::Update() {
  if (!timer_) timer_ = TimerManager::Find(timerId);
  if (timer_ && text) text->SetText(timer_->FormatSecondsMillis());
}

}  // namespace hedgelight
