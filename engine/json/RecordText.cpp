#include "engine/json/RecordText.h"

#include <array>

#include "engine/json/JsonRecord.h"

namespace engine::json::detail {

namespace {

// 0: written as it is; 1: escaped; 2: not ASCII.
constexpr auto CharClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    classes[static_cast<std::size_t>(c)] = c >= 0x80 ? 2 : (c < 0x20 || c == '"' || c == '\\') ? 1 : 0;
  }
  return classes;
}();

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // start of the characters that need no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const unsigned char kind = CharClasses[byte];
    if (kind == 0) {
      continue;
    }
    if (kind == 2) {
      // Non-ASCII text is rare here: the JSON library checks and repairs its UTF-8.
      out.resize(start);
      out += Dump(Json(std::string(text)));
      return;
    }
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (byte) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += Hex[byte >> 4];
        out += Hex[byte & 0xF];
        break;
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

void AppendDouble(std::string& out, double value) { out += Dump(Json(value)); }

}  // namespace engine::json::detail
