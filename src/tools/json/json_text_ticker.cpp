/*
 * Start lists the root object's keys, and Update then walks through them, showing one entry in all
 * three texts. Time adds to progress, and Step turns each whole unit into a move to the next entry
 * or key.
 */
#include "tools/json/json_text_ticker.h"

#include "engine/host/time.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void JsonTextTicker::Describe(TypeInfo<JsonTextTicker>& type) {
  type.Field("source", &JsonTextTicker::source)
      .Required("firstText", &JsonTextTicker::firstText)
      .Required("secondText", &JsonTextTicker::secondText)
      .Required("thirdText", &JsonTextTicker::thirdText)
      .Field("rate", &JsonTextTicker::rate)
      .Field("running", &JsonTextTicker::running);
}

void JsonTextTicker::Start() {
  if (!source) return;
  const JsonView root = cache_.Read(source->text);
  keys.clear();
  // A root that is not an object leaves keys empty, and Update then does nothing.
  for (int i = 0; root.IsObject() && i < root.Count(); ++i) keys.emplace_back(root.KeyAt(i));
}

void JsonTextTicker::Update() {
  if (!source || keys.empty()) return;
  // A long frame can take several steps: at a rate of 2, 1.2 s adds 2.4, which moves two entries
  // within an array and leaves 0.4.
  if (running) progress += Time::deltaTime() * rate;
  while (progress > 1.0f) Step();

  const std::string shown = JsonNode::ToText(CurrentEntries()[entryIndex]).value_or("");
  for (const Ref<Text>& text : {firstText, secondText, thirdText}) text->SetText(shown);
}

JsonView JsonTextTicker::CurrentEntries() { return cache_.Read(source->text)[At(keys, keyIndex)]; }

void JsonTextTicker::Step() {
  const JsonView entries = CurrentEntries();
  if (entries.IsArray() && entryIndex + 1 < entries.Count()) {
    ++entryIndex;
    progress -= 1.0f;
    return;
  }
  // Clearing all of it also ends the loop in Update, which would otherwise never finish on the
  // last key.
  progress = 0.0f;
  if (keyIndex + 1 == std::ssize(keys)) return;
  ++keyIndex;
  entryIndex = 0;
}

}  // namespace hedgelight
