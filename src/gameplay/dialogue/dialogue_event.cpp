/*
 * Reads one line of event text as JSON and turns each object in it into an event. A member that is
 * absent, null or empty stays unset, so that a given zero can be told from no value; eventArg
 * alone is read straight as a number.
 */
#include "gameplay/dialogue/dialogue_event.h"

#include "core/json/json_node.h"
#include "engine/host/format.h"
#include "engine/host/log.h"

namespace hedgelight {
namespace {

template <class Number>
std::optional<Number> IfPresent(const JsonView& member, Number (JsonView::*read)() const) {
  if (member.CountsAsNull() || member.Value().empty()) return std::nullopt;
  return (member.*read)();
}

}  // namespace

std::vector<DialogueEvent> DialogueEvent::ParseLine(std::string_view line) {
  JsonView root;
  try {
    // The wrapper makes one document of a bare run of objects, and the doubled braces print as
    // single ones: {"speed": 30} becomes {"events":[{"speed": 30}]}.
    root = Json::Parse(Format("{{\"events\":[{}]}}", line));
  } catch (const JsonError& error) {
    Log::Error("A dialogue's events can't be read: {}", error.what());
  }

  std::vector<DialogueEvent> events;
  for (const JsonView& entry : root["events"]) {
    events.push_back({IfPresent(entry["atChar"], &JsonView::AsInt),
                      IfPresent(entry["pause"], &JsonView::AsFloat),
                      IfPresent(entry["speed"], &JsonView::AsFloat),
                      IfPresent(entry["clip"], &JsonView::AsInt),
                      IfPresent(entry["eventIndex"], &JsonView::AsInt), entry["eventArg"].AsInt()});
  }
  return events;
}

}  // namespace hedgelight
