/*
 * Turns a sequence of calls into compact JSON text collected in one string. Each value, key and
 * opening bracket first goes through Separate, and one comma flag is enough for any nesting depth:
 * openers and Key clear it, closers set it. The caller must balance the brackets and give a Key
 * before each object member, since the writer keeps no record of where it stands. The static
 * Append functions only format and leave the comma flag alone.
 */
#include "game/player/SaveJsonWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendEscapedUnit(std::string& out, std::uint32_t unit) {
  out += "\\u";
  out += HexDigits[(unit >> 12) & 0xF];
  out += HexDigits[(unit >> 8) & 0xF];
  out += HexDigits[(unit >> 4) & 0xF];
  out += HexDigits[unit & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; a malformed one yields U+FFFD and consumes one byte.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  int length = 0;
  std::uint32_t code = 0;
  // 0x80 to 0xBF are continuation bytes and 0xC0 and 0xC1 could only start overlong forms, so
  // two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // is not read past it.
  if (i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return code;
}

// Keeps the last two digits and pads with a zero, so 7 gives "07"; the value must not be negative.
void AppendTwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

void SaveJsonWriter::Separate() {
  if (_needComma) {
    _text += ',';
  }
  _needComma = true;
}

void SaveJsonWriter::BeginObject() {
  Separate();
  _text += '{';
  _needComma = false;
}

// The flag is set even after an empty object, because the object itself is now a finished value of
// its parent.
void SaveJsonWriter::EndObject() {
  _text += '}';
  _needComma = true;
}

void SaveJsonWriter::BeginArray() {
  Separate();
  _text += '[';
  _needComma = false;
}

void SaveJsonWriter::EndArray() {
  _text += ']';
  _needComma = true;
}

// The cleared flag keeps a comma from following the colon; the value's own Separate sets it again.
void SaveJsonWriter::Key(std::string_view name) {
  Separate();
  AppendText(_text, name);
  _text += ':';
  _needComma = false;
}

void SaveJsonWriter::Null() {
  Separate();
  _text += "null";
}

void SaveJsonWriter::Value(bool value) {
  Separate();
  _text += value ? "true" : "false";
}

void SaveJsonWriter::Value(std::int64_t value) {
  Separate();
  // The longest 64-bit number takes 20 characters with its sign, plus the terminator.
  char buffer[24];
  const int length = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
  _text.append(buffer, static_cast<std::size_t>(length));
}

void SaveJsonWriter::Value(double value) {
  Separate();
  AppendDouble(_text, value);
}

void SaveJsonWriter::Value(DateTime value) {
  Separate();
  _text += '"';
  AppendDateTime(_text, value);
  _text += '"';
}

void SaveJsonWriter::Value(std::string_view value) {
  Separate();
  AppendText(_text, value);
}

void SaveJsonWriter::Value(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      BeginObject();
      for (const auto& [name, item] : value.items()) {
        Key(name);
        Value(item);
      }
      EndObject();
      return;
    case nlohmann::json::value_t::array:
      BeginArray();
      for (const auto& item : value) {
        Value(item);
      }
      EndArray();
      return;
    case nlohmann::json::value_t::string: Value(value.get_ref<const std::string&>()); return;
    case nlohmann::json::value_t::boolean: Value(value.get<bool>()); return;
    case nlohmann::json::value_t::number_integer: Value(value.get<std::int64_t>()); return;
    // Kept apart from the signed case, where a number above the signed 64-bit maximum would come
    // out negative.
    case nlohmann::json::value_t::number_unsigned: {
      Separate();
      _text += std::to_string(value.get<std::uint64_t>());
      return;
    }
    case nlohmann::json::value_t::number_float: Value(value.get<double>()); return;
    default: Null(); return;
  }
}

void SaveJsonWriter::AppendDouble(std::string& out, double value) {
  // Not-a-number and the infinities have no JSON form; a save must stay readable.
  if (std::isnan(value)) {
    value = 0.0;
  } else if (std::isinf(value)) {
    // The largest 15-digit decimal that still lies within the range of a double.
    value = value > 0 ? 1.79769313486231E+308 : -1.79769313486231E+308;
  }
  // Rounded to 15 significant digits: "d.dddddddddddddde+XX".
  char buffer[40];
  // The exponent is taken from the printed text because rounding can raise it: 9.999999999999999
  // prints as 1.00000000000000e+01.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  const char* p = buffer;
  const bool negative = *p == '-';
  if (negative) {
    ++p;
  }
  char digits[16];
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') {
      digits[count++] = *p;
    }
  }
  const int exponent = std::atoi(p + 1);
  // The first digit stays even when it is zero, so 0 ends up as "0.0".
  while (count > 1 && digits[count - 1] == '0') {
    --count;
  }
  if (negative) {
    out += '-';
  }
  // Plain notation covers exponents -4 to 14. 1234.5 has digits 12345 and exponent 3; 0.00012 has
  // digits 12 and exponent -4, which puts three zeros after "0.".
  if (exponent > -5 && exponent < 15) {
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) {
        out += i < count ? digits[i] : '0';
      }
      if (count > exponent + 1) {
        out += '.';
        out.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
      } else {
        // Without the ".0" a large whole double such as 5000000000 would read back as a 64-bit
        // integer, which SaveJsonReader does not accept for a double member.
        out += ".0";
      }
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out.append(digits, static_cast<std::size_t>(count));
    }
    return;
  }
  // Outside that range one digit stands before the point and the exponent has at least two digits:
  // 1.5E+20, 1E-05.
  out += digits[0];
  if (count > 1) {
    out += '.';
    out.append(digits + 1, static_cast<std::size_t>(count - 1));
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) {
    out += static_cast<char>('0' + magnitude / 100);
  }
  AppendTwoDigits(out, magnitude % 100);
}

void SaveJsonWriter::AppendDateTime(std::string& out, DateTime value) {
  const DateTime::Civil c = value.ToCivil();
  AppendTwoDigits(out, c.month);
  out += '/';
  AppendTwoDigits(out, c.day);
  out += '/';
  // The year is written as two pairs to get four digits: 2024 as 20 and 24, 987 as 09 and 87.
  AppendTwoDigits(out, c.year / 100);
  AppendTwoDigits(out, c.year % 100);
  out += ' ';
  AppendTwoDigits(out, c.hour);
  out += ':';
  AppendTwoDigits(out, c.minute);
  out += ':';
  AppendTwoDigits(out, c.second);
}

void SaveJsonWriter::AppendText(std::string& out, std::string_view value) {
  out += '"';
  // The loop header does not advance i; each branch does, and DecodeUtf8 moves it through its
  // reference.
  for (std::size_t i = 0; i < value.size();) {
    const char c = value[i];
    // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned (above 126).
    if (c >= 32 && c <= 126) {
      if (c == '"' || c == '\\') {
        out += '\\';
      }
      out += c;
      ++i;
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; ++i; continue;
      case '\r': out += "\\r"; ++i; continue;
      case '\t': out += "\\t"; ++i; continue;
      case '\f': out += "\\f"; ++i; continue;
      case '\b': out += "\\b"; ++i; continue;
      default: break;
    }
    const std::uint32_t code = static_cast<unsigned char>(c) < 0x80 ? static_cast<unsigned char>(value[i++]) : DecodeUtf8(value, i);
    // JSON escapes hold 16 bits, so higher code points become a surrogate pair: for U+1F600 rest
    // is 0xF600, giving D83D and DE00.
    if (code >= 0x10000) {
      const std::uint32_t rest = code - 0x10000;
      AppendEscapedUnit(out, 0xD800 + (rest >> 10));
      AppendEscapedUnit(out, 0xDC00 + (rest & 0x3FF));
    } else {
      AppendEscapedUnit(out, code);
    }
  }
  out += '"';
}

}  // namespace game
