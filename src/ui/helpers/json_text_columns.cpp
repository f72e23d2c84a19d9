/*
 * Parses a JSON object and writes its pairs into two texts, adding one line to each per pair so
 * that a key and its value share a row.
 */
#include "ui/helpers/json_text_columns.h"

#include "core/json/json_enumerator.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void JsonTextColumns::Describe(TypeInfo<JsonTextColumns>& type) {
  type.Field("source", &JsonTextColumns::source)
      .Required("keysText", &JsonTextColumns::keysText)
      .Required("valuesText", &JsonTextColumns::valuesText)
      .Hook("BuildColumns", &JsonTextColumns::BuildColumns);
}

void JsonTextColumns::BuildColumns() {
  // Clearing comes first, so a missing source or one that is not an object leaves no old rows
  // behind.
  keysText->SetText("");
  valuesText->SetText("");
  if (!source) return;

  const JsonNode root = Json::Parse(source->text);
  if (!root.IsObject()) throw JsonError(source->name + " does not hold an object");
  std::string keys;
  std::string values;
  for (const auto& [key, value] : root.Pairs()) {
    keys += key + '\n';
    values += value.ToString() + '\n';
  }
  keysText->SetText(keys);
  valuesText->SetText(values);
}

}  // namespace hedgelight
