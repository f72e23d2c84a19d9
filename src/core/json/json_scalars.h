#pragma once

// Numbers and bool words as text, the same under every locale.

#include <optional>
#include <string>
#include <string_view>

namespace hedgelight {

/// Takes white space around the number, a plus sign, group commas, `NaN` and `Infinity` too.
std::optional<double> ReadJsonNumber(std::string_view text);

/// At most 15 significant digits: `0.0001`, `1E-05`, `1E+15`. A number that is not finite is
/// written as `NaN`, `Infinity` or `-Infinity`, the words that `ReadJsonNumber` takes back.
void AppendJsonNumber(std::string& out, double number);

/// `true` or `false` in any letter case, with white space around it or not.
std::optional<bool> ReadJsonBool(std::string_view text);

/// Whether `text` is the lower-case `word` in any letter case.
bool SpellsJsonWord(std::string_view text, std::string_view word);

}  // namespace hedgelight
