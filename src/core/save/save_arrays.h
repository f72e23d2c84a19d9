#pragma once

#include <string_view>

#include "core/json/json_node.h"

namespace hedgelight {

/// The array under `key`, lengthened with zeros to at least `count` entries. It is made anew when
/// the key is missing or holds anything else.
inline JsonNode PaddedArray(const JsonNode& save, std::string_view key, int count) {
  if (!save[key].IsArray()) save.Set(key, JsonArray());
  JsonNode array = save[key];
  for (int i = array.Count(); i < count; ++i) array.Add(0);
  return array;
}

}  // namespace hedgelight
