/*
 * Turns a JSON parse error into a plain false, so that loaders can treat damage as an ordinary
 * outcome.
 */
#include "core/save/loaded_save.h"

#include "core/json/json_node.h"

namespace hedgelight {

bool IsSaveDocument(std::string_view text) {
  try {
    return JsonNode::ParseWhole(text).IsObject();
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace hedgelight
