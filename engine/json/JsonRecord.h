#pragma once

// The one mapping between records and JSON. A record lists its members once, in the order
// they are written, through a Fields template:
//
//   struct Foo {
//     int count = 0;
//     std::optional<std::string> name;
//     template <class V> void Fields(V& v) { v("count", count); v("name", name); }
//   };
//
// Reading: a missing key keeps the member's default, a null value empties an optional (and
// keeps the default of anything else), unknown keys are skipped. Writing keeps the listed
// order and leaves out empty optionals, or writes them as null when asked (request bodies
// spell out every member). Include this header only in .cpp files.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Record.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
void Write(Json& out, const T& value, bool writeNulls = false);
template <class T>
bool Read(const Json& in, T& value);

class RecordWriter {
 public:
  explicit RecordWriter(Json& out, bool writeNulls = false) : out_(out), writeNulls_(writeNulls) {}
  template <class T>
  void operator()(const char* key, const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
      if (!value && !writeNulls_) {
        return;
      }
    }
    Write(out_[key], value, writeNulls_);
  }

 private:
  Json& out_;
  bool writeNulls_;
};

class RecordReader {
 public:
  explicit RecordReader(const Json& in) : in_(in) {}
  template <class T>
  void operator()(const char* key, T& value) {
    const auto it = in_.find(key);
    if (it == in_.end()) {
      return;
    }
    if (it->is_null()) {
      if constexpr (detail::IsOptional<T>::value) {
        value.reset();
      }
      return;
    }
    ok_ = Read(*it, value) && ok_;
  }
  bool Ok() const { return ok_; }

 private:
  const Json& in_;
  bool ok_ = true;
};

template <class T>
void Write(Json& out, const T& value, bool writeNulls) {
  if constexpr (std::is_same_v<T, Json>) {
    out = value;
  } else if constexpr (detail::IsOptional<T>::value) {
    if (value) {
      Write(out, *value, writeNulls);
    } else {
      out = nullptr;
    }
  } else if constexpr (Record<T>) {
    out = Json::object();
    RecordWriter writer(out, writeNulls);
    const_cast<T&>(value).Fields(writer);  // the writer only reads
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
    out = value;
  } else if constexpr (requires { typename T::value_type; typename T::mapped_type; }) {
    out = Json::object();
    for (const auto& [key, item] : value) {
      Write(out[key], item, writeNulls);
    }
  } else {
    out = Json::array();
    for (const auto& item : value) {
      Write(out.emplace_back(), item, writeNulls);
    }
  }
}

// False when the JSON's type does not fit; the value then keeps what it had.
template <class T>
bool Read(const Json& in, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = in;
    return true;
  } else if constexpr (detail::IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
      return true;
    }
    typename T::value_type item{};
    if (!Read(in, item)) {
      return false;
    }
    value = std::move(item);
    return true;
  } else if constexpr (Record<T>) {
    if (!in.is_object()) {
      return false;
    }
    RecordReader reader(in);
    value.Fields(reader);
    return reader.Ok();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) {
      return false;
    }
    value = in.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Read(in, number)) {
      return false;
    }
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (in.is_number_integer()) {
      value = in.get<T>();
      return true;
    }
    // A whole number written as a float (12.0) still reads as an integer.
    if (in.is_number_float()) {
      const double number = in.get<double>();
      if (number == static_cast<double>(static_cast<T>(number))) {
        value = static_cast<T>(number);
        return true;
      }
    }
    return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) {
      return false;
    }
    value = in.get<T>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) {
      return false;
    }
    value = in.get<std::string>();
    return true;
  } else if constexpr (requires { typename T::value_type; typename T::mapped_type; }) {
    if (!in.is_object()) {
      return false;
    }
    T result;
    bool ok = true;
    for (const auto& [key, item] : in.items()) {
      typename T::mapped_type mapped{};
      ok = Read(item, mapped) && ok;
      result.emplace(key, std::move(mapped));
    }
    value = std::move(result);
    return ok;
  } else {
    if (!in.is_array()) {
      return false;
    }
    T result;
    bool ok = true;
    for (const auto& item : in) {
      typename T::value_type element{};
      ok = Read(item, element) && ok;
      result.push_back(std::move(element));
    }
    value = std::move(result);
    return ok;
  }
}

template <class T>
Json ToJson(const T& value, bool writeNulls = false) {
  Json out;
  Write(out, value, writeNulls);
  return out;
}

// Parses text without throwing; false (and a null value) for text that is not JSON.
bool Parse(std::string_view text, Json& out);

// Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Dump(const Json& value);

template <class T>
std::string ToText(const T& value, bool writeNulls = false) {
  return Dump(ToJson(value, writeNulls));
}

// False when the text is not JSON or a member's type does not fit.
template <class T>
bool FromText(std::string_view text, T& value) {
  Json parsed;
  return Parse(text, parsed) && Read(parsed, value);
}

}  // namespace engine::json
