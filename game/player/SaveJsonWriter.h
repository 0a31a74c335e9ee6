#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/DateTime.h"

namespace game {

// Builds the compact JSON text of the save file by its own rules: doubles in a 15-digit
// general form that always shows a "." or an "E", date-times as "MM/dd/yyyy HH:mm:ss",
// every character outside printable ASCII escaped.
class SaveJsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void Null();
  void Value(bool value);
  void Value(std::int32_t value) { Value(static_cast<std::int64_t>(value)); }
  void Value(std::int64_t value);
  void Value(double value);
  void Value(float value) { Value(static_cast<double>(value)); }
  void Value(DateTime value);
  void Value(std::string_view value);
  void Value(const std::string& value) { Value(std::string_view(value)); }
  void Value(const char* value) { Value(std::string_view(value)); }

  // A JSON value kept whole, with its numbers and texts written by the rules above.
  void Value(const nlohmann::ordered_json& value);

  // Plain records that list their members through Fields (the backend's records).
  template <class T>
    requires requires(T& record, SaveJsonWriter& writer) { record.Fields(writer); }
  void Value(const T& record) {
    BeginObject();
    const_cast<T&>(record).Fields(*this);  // the visitor only reads
    EndObject();
  }
  template <class T>
  void Value(const std::optional<T>& value) {
    if (value) {
      Value(*value);
    } else {
      Null();
    }
  }
  template <class T>
  void Value(const std::vector<T>& list) {
    BeginArray();
    for (const auto& item : list) {
      Value(item);
    }
    EndArray();
  }
  template <class E>
    requires std::is_enum_v<E>
  void Value(E value) {
    Value(static_cast<std::int64_t>(value));
  }

  // The Fields visitor form.
  template <class T>
  void operator()(const char* name, const T& value) {
    Key(name);
    Value(value);
  }

  const std::string& Text() const { return _text; }
  std::string Take() { return std::move(_text); }
  void Reserve(std::size_t bytes) { _text.reserve(bytes); }

  static void AppendDouble(std::string& out, double value);
  static void AppendDateTime(std::string& out, DateTime value);
  static void AppendText(std::string& out, std::string_view value);

 private:
  void Separate();

  std::string _text;
  bool _needComma = false;
};

}  // namespace game
