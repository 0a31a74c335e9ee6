#include "engine/json/RecordText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Whether any of eight bytes needs more than a copy: below 0x20, a quote, a backslash or
// not ASCII (a set high bit, or a borrow in the subtractions).
bool WordNeedsCare(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  const std::uint64_t quote = w ^ (kOnes * '"'), backslash = w ^ (kOnes * '\\');
  return (((w - kOnes * 0x20) | (quote - kOnes) | (backslash - kOnes) | w) & kHigh) != 0;
}

// The first place from `from` on that needs more than a copy, or the size: plain text passes
// eight bytes at a time.
std::size_t PlainUntil(std::string_view text, std::size_t from) {
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (WordNeedsCare(word)) {
      break;
    }
  }
  while (i < text.size() && CharClasses[static_cast<unsigned char>(text[i])] == 0) {
    ++i;
  }
  return i;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // start of the characters that need no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    i = PlainUntil(text, i);
    if (i == text.size()) {
      break;
    }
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

void AppendKey(std::string& out, std::string_view name, bool first) {
  if (!first) out += ',';
  // Keys are field names: copied as they are when they need no escape.
  if (PlainUntil(name, 0) != name.size()) {
    AppendQuoted(out, name);
    out += ':';
    return;
  }
  out += '"';
  out.append(name);
  out.append("\":", 2);
}

void AppendDouble(std::string& out, double value) {
  // Whole numbers below 10^15 the JSON library writes as their digits and ".0".
  constexpr double kPlainLimit = 1e15;
  if (value > -kPlainLimit && value < kPlainLimit && value == std::trunc(value) && !std::signbit(value)) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    out.append(buffer, result.ptr);
    out += ".0";
    return;
  }
  out += Dump(Json(value));
}

}  // namespace engine::json::detail
