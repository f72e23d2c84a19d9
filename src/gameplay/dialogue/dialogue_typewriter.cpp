/*
 * Loads a key's lines with their event lines and types the current line out over many frames.
 * Update turns elapsed time into characters due, and each whole one runs the events at its
 * position, may sound a blip and then shows. SetKey, Restart and Advance move lineIndex and
 * shownChars, and each of them reads the events again when it changes the line. Event handlers run
 * in the middle of typing and may call these same methods, so the typing code looks up the line
 * and its length afresh at each step.
 */
#include "gameplay/dialogue/dialogue_typewriter.h"

#include <algorithm>

#include "core/audio/sound_bank.h"
#include "core/game_manager.h"
#include "core/language/localization_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/host/utf8.h"
#include "engine/scene/random_pick.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace hedgelight {
namespace {

/// With more characters due than this, blips would only cut each other off.
constexpr float kMostPendingForBlip = 2.0f;

}  // namespace

void DialogueTypewriter::Describe(TypeInfo<DialogueTypewriter>& type) {
  type.Field("canvasGroup", &DialogueTypewriter::canvasGroup)
      .Required("text", &DialogueTypewriter::text)
      .Field("loadOnStart", &DialogueTypewriter::loadOnStart)
      .Field("key", &DialogueTypewriter::key)
      .Field("onFinished", &DialogueTypewriter::onFinished)
      .Required("continuePrompt", &DialogueTypewriter::continuePrompt)
      .Field("soundBank", &DialogueTypewriter::soundBank)
      .Field("lineEvents", &DialogueTypewriter::lineEvents)
      .Field("charsPerSecond", &DialogueTypewriter::charsPerSecond)
      .Field("voice", &DialogueTypewriter::voice)
      .Field("blips", &DialogueTypewriter::blips)
      .Hook("SetKey", &DialogueTypewriter::SetKey)
      .Hook("Restart", &DialogueTypewriter::Restart)
      .Hook("Advance", &DialogueTypewriter::Advance);
}

void DialogueTypewriter::Start() {
  // SetKey stores its key, so a key set before this runs is loaded again here and not replaced.
  if (loadOnStart) SetKey(key);
}

void DialogueTypewriter::SetKey(const std::string& newKey) {
  key = newKey;
  lines = LocalizationTable::GetLines(key);
  eventLines = LocalizationTable::GetLines(key + kEventSuffix);
  // The outer max is for an empty list, where size minus one is -1 and the index must still be 0.
  // With three lines, an index of 5 becomes 2.
  lineIndex = std::max(std::min(lineIndex, static_cast<int>(lines.size()) - 1), 0);
  // Needs the new lineIndex, since LineLength measures the line it names. If 20 characters were
  // shown and the new line has 12, all 12 show.
  shownChars = std::min(shownChars, LineLength());
  ReadLineEvents();
}

void DialogueTypewriter::Restart() {
  lineIndex = 0;
  shownChars = 0;
  ReadLineEvents();
}

void DialogueTypewriter::Advance() {
  // Marks the frame as used, and leaves if it already was. Update clears the mark at its end, so
  // two calls between updates count once.
  if (std::exchange(advanced, true)) return;
  if (!IsLineComplete()) {
    // Ends a running pause too, which would otherwise hold up the start of the next line. The
    // characters jumped over here run no events and sound no blips, as only Type does that.
    pauseTimer = 0.0f;
    shownChars = LineLength();
  } else if (lineIndex + 1 < std::ssize(lines)) {
    ++lineIndex;
    shownChars = 0;
    ReadLineEvents();
  } else if (enabled()) {
    // Reached when the last line is complete. A key without lines gets here on its first advance,
    // since an empty line counts as complete. The position stays put, so a further advance raises
    // the event again.
    onFinished.Invoke();
  }
}

void DialogueTypewriter::Update() {
  HideWhilePaused();
  if (lines.empty()) {
    text->SetText(Format("[{}]", key));
    Log::Error("{} has no lines to show", name());
  } else {
    // Set before this frame's typing, so the prompt appears on the update after the one that shows
    // the last character.
    continuePrompt->SetActive(IsLineComplete());
    if (!IsLineComplete()) Type();
    text->SetText(Utf8::Prefix(Line(), shownChars));
  }
  advanced = false;
}

std::string_view DialogueTypewriter::Line() const {
  return lines.empty() ? std::string_view() : At(lines, lineIndex);
}

int DialogueTypewriter::LineLength() const { return static_cast<int>(Utf8::Length(Line())); }

void DialogueTypewriter::ReadLineEvents() {
  events_.clear();
  // There may be fewer event lines than lines; a line past their end has no events.
  if (lineIndex < std::ssize(eventLines)) events_ = DialogueEvent::ParseLine(eventLines[lineIndex]);
  hasCharEvents = std::any_of(events_.begin(), events_.end(),
                              [](const DialogueEvent& event) { return event.atChar.has_value(); });
}

void DialogueTypewriter::HideWhilePaused() {
  if (!canvasGroup) return;
  const bool paused = GameManager::Instance && GameManager::Instance->paused;
  canvasGroup->alpha = paused ? 0.0f : 1.0f;
  canvasGroup->interactable = !paused;
}

void DialogueTypewriter::Type() {
  if (pauseTimer > 0.0f) {
    pauseTimer -= Time::deltaTime();
    return;
  }
  const auto remaining = static_cast<float>(LineLength() - shownChars);
  // At 6 characters a second, a frame of 0.5 seconds adds 3. If the line has only 2 left, the sum
  // is cut to 2, so that surplus time is dropped. A fraction below one waits for the next frame.
  pending = Mathf::Clamp(pending + Time::deltaTime() * charsPerSecond, 0.0f, remaining);
  for (; pending >= 1.0f; pending -= 1.0f) {
    // A pause set by an event takes hold here, one step later: the character at the event's
    // position still shows, and what is left in pending waits.
    if (pauseTimer > 0.0f) return Log::Error("Typing waits {} seconds", pauseTimer);
    ProcessEvents();
    if (pending <= kMostPendingForBlip) Blip();
    // An event may have swapped the line for a shorter one.
    shownChars = std::min(shownChars + 1, LineLength());
  }
}

void DialogueTypewriter::Blip() {
  // shownChars counts characters while substr takes bytes, so the size of the shown prefix gives
  // the offset of the next character.
  const std::string_view rest = Line().substr(Utf8::Prefix(Line(), shownChars).size());
  if (!voice || blips.empty() || rest.starts_with(' ')) return;
  voice->Stop();
  voice->PlayOneShot(PickAtRandom(blips));
}

void DialogueTypewriter::ProcessEvents() {
  // When no event names a position, they all belong to the start of the line and later characters
  // can skip the search. In a mixed line, value_or(0) puts those without a position at the start
  // too.
  if (!hasCharEvents && shownChars > 0) return;
  // By index and by value: a handler may change the line, and with it the events.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (events_[i].atChar.value_or(0) == shownChars) Apply(events_[i]);
  }
}

void DialogueTypewriter::Apply(DialogueEvent event) {
  if (shownChars > 0) Log::Info("An event at character {} of {}", shownChars, key);
  if (event.pause) {
    pauseTimer = *event.pause;
    Log::Error("The dialogue pauses for {} seconds", pauseTimer);
  }
  // Overwrites the component's own speed, so it outlasts the line; neither a new line nor Restart
  // puts the old one back.
  charsPerSecond = event.speed.value_or(charsPerSecond);

  if (soundBank && !event.clip) Log::Error("An event names no clip of {}", soundBank->name());
  if (soundBank && event.clip && *event.clip < std::ssize(soundBank->clips)) {
    soundBank->PlayClip(*event.clip);
  }

  const int index = event.eventIndex.value_or(-1);
  // A missing index becomes -1 and fails the range check, as does one past the end of lineEvents.
  if (index >= 0 && index < std::ssize(lineEvents)) lineEvents[index].Invoke(event.eventArg);
}

}  // namespace hedgelight
