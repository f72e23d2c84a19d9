/*
 * Turns a file into a JSON value, and gives null both for an unreadable file and for text that the
 * parser rejects with `std::invalid_argument`.
 */
#include "platform/services/json_file.h"

#include <stdexcept>

#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/host/utf8.h"
#include "platform/json_value/json_value.h"

namespace hedgelight {

std::shared_ptr<JsonValue> ReadJsonFile(const std::string& path) {
  const std::optional<std::string> text = Files::ReadAll(path);
  if (!text) {
    Log::Info("No file to read at {}", path);
    return nullptr;
  }
  try {
    // The byte order mark comes off first, since it stands before any white space.
    return JsonValue::Create(JsonValue::Source(Trim(Utf8::WithoutByteOrderMark(*text))));
  } catch (const std::invalid_argument& error) {
    Log::Warning("{} is not JSON: {}", path, error.what());
    return nullptr;
  }
}

}  // namespace hedgelight
