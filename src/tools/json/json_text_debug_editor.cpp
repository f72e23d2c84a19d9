/*
 * Runs small edits on a JSON string, started by flags or by hooks. Each command parses jsonText,
 * changes the tree and writes the whole tree back, so the string is all that lasts between
 * commands. A command that stops early leaves the string as it was.
 */
#include "tools/json/json_text_debug_editor.h"

#include "core/json/json_node.h"
#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void JsonTextDebugEditor::Describe(TypeInfo<JsonTextDebugEditor>& type) {
  type.Required("jsonText", &JsonTextDebugEditor::jsonText)
      .Field("key", &JsonTextDebugEditor::key)
      .Field("value", &JsonTextDebugEditor::value)
      .Field("addKey", &JsonTextDebugEditor::addKey)
      .Field("appendValue", &JsonTextDebugEditor::appendValue)
      .Field("repeatFirstEntry", &JsonTextDebugEditor::repeatFirstEntry)
      .Field("view", &JsonTextDebugEditor::view)
      .Hook("AddMissingKey", &JsonTextDebugEditor::AddMissingKey)
      .Hook("AppendValue", &JsonTextDebugEditor::AppendValue)
      .Hook("RepeatFirstEntry", &JsonTextDebugEditor::RepeatFirstEntry);
}

void JsonTextDebugEditor::Update() {
  // AddMissingKey doesn't touch its flag, so it is cleared here. The other two commands clear
  // their own, which also cancels a waiting flag when a hook calls them first.
  if (std::exchange(addKey, false)) AddMissingKey();
  if (appendValue) AppendValue();
  if (repeatFirstEntry) RepeatFirstEntry();
  if (view) view->SetText(Format("{}\n\nKey: {}      Value: {}", jsonText, key, value));
}

void JsonTextDebugEditor::AddMissingKey() {
  const JsonNode root = Json::Parse(jsonText);
  if (!root[key].CountsAsNull()) return Log::Info("\"{}\" is there already", key);
  Log::Error("\"{}\" is missing, and is added", key);
  root.Set(key, JsonArray());
  jsonText = root.ToString();
}

template <class MakeEntry>
void JsonTextDebugEditor::Append(MakeEntry&& makeEntry) {
  const JsonNode root = Json::Parse(jsonText);
  // This refers into root's tree, so what is added to it appears in root.ToString().
  const JsonNode array = root[key].AsArray();
  if (array.IsNothing()) return Log::Error("\"{}\" is not an array", key);
  array.Add(makeEntry(array));
  jsonText = root.ToString();
}

void JsonTextDebugEditor::AppendValue() {
  appendValue = false;
  Append([this](const JsonNode&) { return JsonNode::FromInt(value); });
}

void JsonTextDebugEditor::RepeatFirstEntry() {
  repeatFirstEntry = false;
  // [4, 7] becomes [4, 7, 4].
  Append([](const JsonNode& array) { return array[0]; });
}

}  // namespace hedgelight
