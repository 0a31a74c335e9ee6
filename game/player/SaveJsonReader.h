#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"

namespace game {

// Reads one JSON value into a saved member by the save file's rules: a whole number within
// 32 bits fits 32-bit, 64-bit and double members, a larger one only 64-bit members; a number
// with a fraction or an exponent only doubles; a string a text or, parsed, a date-time.
// False when the value does not fit; null is the caller's to handle.
class SaveJsonReader {
 public:
  using Json = nlohmann::ordered_json;

  static bool IsNull(const Json& in);
  static bool IsObject(const Json& in);
  static bool IsArray(const Json& in);
  static std::size_t Size(const Json& in);
  static const Json& At(const Json& in, std::size_t index);

  static bool Read(const Json& in, bool& out);
  static bool Read(const Json& in, std::int32_t& out);
  static bool Read(const Json& in, std::int64_t& out);
  static bool Read(const Json& in, double& out);
  static bool Read(const Json& in, DateTime& out);
  static bool Read(const Json& in, std::string& out);

  // "MM/dd/yyyy HH:mm:ss" with one- or two-digit fields; the time may be absent and the
  // seconds may carry a fraction.
  static bool ParseDateTime(std::string_view text, DateTime& out);

  // "<member> of <record> cannot hold <kind>".
  static std::string Mismatch(std::string_view member, std::string_view record, const Json& in);
};

}  // namespace game
