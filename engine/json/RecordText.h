#pragma once

// Records written straight to compact JSON text, without building a JSON tree first: the
// same text as engine::json::ToText (JsonRecord.h) gives, for records on hot paths such as
// the analytics batches. Empty optionals are left out, as ToText does.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Record.h"

namespace engine::json {

namespace detail {
template <class T>
struct IsOptionalText : std::false_type {};
template <class T>
struct IsOptionalText<std::optional<T>> : std::true_type {};

// Quoted and escaped; invalid UTF-8 becomes U+FFFD, as Dump does.
void AppendQuoted(std::string& out, std::string_view text);
// In the JSON library's number form (1.0, 0.99, 1e+21; null for infinity and NaN).
void AppendDouble(std::string& out, double value);
// A member's key and colon, after a comma unless it is the first member.
void AppendKey(std::string& out, std::string_view key, bool first);
}  // namespace detail

template <class T>
void AppendText(std::string& out, const T& value);

class RecordTextWriter {
 public:
  explicit RecordTextWriter(std::string& out) : out_(out) {}
  template <class T>
  void operator()(const char* key, const T& value) {
    if constexpr (detail::IsOptionalText<T>::value) {
      if (!value) {
        return;
      }
    }
    // Measured here, where a literal key's length is known while compiling.
    detail::AppendKey(out_, std::string_view(key), first_);
    first_ = false;
    AppendText(out_, value);
  }

 private:
  std::string& out_;
  bool first_ = true;
};

template <class T>
void AppendText(std::string& out, const T& value) {
  if constexpr (detail::IsOptionalText<T>::value) {
    if (value) {
      AppendText(out, *value);
    } else {
      out += "null";
    }
  } else if constexpr (Record<T>) {
    out += '{';
    RecordTextWriter writer(out);
    const_cast<T&>(value).Fields(writer);  // the writer only reads
    out += '}';
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    AppendText(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  } else if constexpr (std::is_floating_point_v<T>) {
    detail::AppendDouble(out, static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    detail::AppendQuoted(out, value);
  } else if constexpr (requires { typename T::value_type; typename T::mapped_type; }) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value) {
      if (!first) {
        out += ',';
      }
      first = false;
      detail::AppendQuoted(out, key);
      out += ':';
      AppendText(out, item);
    }
    out += '}';
  } else {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) {
        out += ',';
      }
      first = false;
      AppendText(out, item);
    }
    out += ']';
  }
}

template <class T>
std::string ToRecordText(const T& value) {
  std::string out;
  AppendText(out, value);
  return out;
}

}  // namespace engine::json
