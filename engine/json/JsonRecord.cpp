/*
 * Turns text into a JSON tree and back, both set so that malformed input does not throw.
 */
#include "engine/json/JsonRecord.h"

namespace engine::json {

bool Parse(std::string_view text, Json& out) {
  out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (out.is_discarded()) {
    // Callers get an ordinary null instead of the library's discarded marker.
    out = nullptr;
    return false;
  }
  return true;
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json
