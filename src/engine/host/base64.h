#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with `=`.
namespace hedgelight::Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space. Any other stray character, or wrong padding, gives nothing.
std::optional<std::string> Decode(std::string_view text);

}  // namespace hedgelight::Base64
