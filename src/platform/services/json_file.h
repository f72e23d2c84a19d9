#pragma once

#include <memory>
#include <string>

namespace hedgelight {

class JsonValue;

/// Nothing, after a line in the log, if the file cannot be read or the parser refuses it.
std::shared_ptr<JsonValue> ReadJsonFile(const std::string& path);

}  // namespace hedgelight
