#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace hedgelight {

/// A borrowed view of one value to print; it must not outlive the call that it is passed to.
/// Takes numbers, enums, texts, and any type that has a free `ToString`.
class FormatArgument {
 public:
  /// An object that is turned into text only if it is ever printed.
  struct Deferred {
    const void* object;
    std::string (*print)(const void*);
  };
  using Value = std::variant<bool, char, std::int64_t, std::uint64_t, float, double,
                             std::string_view, Deferred>;

  template <class T>
  FormatArgument(const T& argument) : value(Erase(argument)) {}

  Value value;

 private:
  template <class T>
  static Value Erase(const T& argument) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, char> || std::floating_point<T>) {
      return argument;
    } else if constexpr (std::signed_integral<T>) {
      return static_cast<std::int64_t>(argument);
    } else if constexpr (std::unsigned_integral<T>) {
      return static_cast<std::uint64_t>(argument);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      return std::string_view(argument);
    } else if constexpr (requires { ToString(argument); }) {
      return Deferred{&argument, [](const void* object) {
                        return std::string(ToString(*static_cast<const T*>(object)));
                      }};
    } else {
      static_assert(std::is_enum_v<T>, "Give this type a free ToString function to print it.");
      return static_cast<std::int64_t>(argument);
    }
  }
};

using FormatArguments = std::initializer_list<FormatArgument>;

/// Whether numbers are written the same everywhere, or the way the player's locale writes them.
enum class NumberStyle { Invariant, Player };

/// Appends `pattern` to `out`, filling each `{}`, `{1}` or `{:.2f}`; `{{` and `}}` are braces.
/// A placeholder that cannot be filled is left as written, so no pattern is fatal.
void AppendFormatted(std::string& out, std::string_view pattern, FormatArguments arguments,
                     NumberStyle style = NumberStyle::Invariant);

/// For files, keys and the log: the result does not depend on the locale.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  std::string text;
  AppendFormatted(text, pattern, {args...});
  return text;
}

/// For what the player reads: fractions use the locale's decimal separator.
template <class... Args>
std::string FormatForPlayer(std::string_view pattern, const Args&... args) {
  std::string text;
  AppendFormatted(text, pattern, {args...}, NumberStyle::Player);
  return text;
}

/// Starts as the user's locale has it.
char PlayerDecimalSeparator();
void SetPlayerDecimalSeparator(char separator);

/// These read a whole text as one number, whatever the locale. Surrounding white space and a plus
/// sign are allowed; anything else left over, or a value out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back as the same number, whatever the locale.
std::string PrintNumber(int value);
std::string PrintNumber(std::int64_t value);
std::string PrintNumber(float value);
std::string PrintNumber(double value);

/// `text` without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace hedgelight
