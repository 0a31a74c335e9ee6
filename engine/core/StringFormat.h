#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Text of one value as the game shows and logs it: integers plainly, doubles in their
// shortest round-trip form, booleans as "True"/"False", enumerations by their number.
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(char value) { return std::string(1, value); }
inline std::string ToText(bool value) { return value ? "True" : "False"; }

template <class T>
  requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <class T>
  requires std::is_enum_v<T>
std::string ToText(T value) {
  return ToText(static_cast<std::underlying_type_t<T>>(value));
}

// One argument of a composite format: its text, and its value when it is a number, so that a
// hole can give a custom numeric format ("{0:0.##}", "{0:0}", "{0:0%}").
struct FormatArg {
  std::string text;
  std::optional<double> number;
};

template <class T>
FormatArg ToFormatArg(const T& value) {
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
    return {ToText(value), static_cast<double>(value)};
  } else {
    return {ToText(value), std::nullopt};
  }
}

// A number in a custom numeric pattern: '0' a digit always shown, '#' a digit shown when it
// counts, '.' the decimal point, ',' between integer digits groups thousands, '%' multiplies
// by 100 and is shown; other characters are copied. The number is taken to 15 significant
// digits and rounded half away from zero. NaN and infinities are written plainly.
std::string FormatNumber(double value, std::string_view pattern);

// Fills the numbered holes of a composite format ("{0} of {1}", "{0:0.##}"); "{{" and "}}"
// stand for braces. A hole whose number has no argument stays as written, so a bad format
// never throws; a pattern on an argument that is no number gives its plain text.
std::string FormatTexts(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatTexts(format, std::vector<FormatArg>{ToFormatArg(args)...});
}

}  // namespace engine
