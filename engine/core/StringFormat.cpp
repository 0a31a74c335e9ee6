/*
 * Formats numbers by pattern and fills composite format strings. FormatNumber splits the pattern
 * into prefix, number and suffix, takes the value as decimal digits plus an exponent, rounds those
 * digits as text, and then builds the integer and decimal parts. FormatTexts scans the format once
 * and calls it for numeric arguments whose hole has a pattern.
 */
#include "engine/core/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Significant digits a double is taken to before it is rounded for display.
constexpr int kSignificantDigits = 15;

bool IsDigitPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  }
  // For "+0.0%" the prefix is "+", the number part "0.0" and the suffix "%".
  std::size_t first = 0;
  while (first < pattern.size() && !IsDigitPlaceholder(pattern[first])) {
    ++first;
  }
  std::size_t last = pattern.size();
  while (last > first && !IsDigitPlaceholder(pattern[last - 1])) {
    --last;
  }
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view number = pattern.substr(first, last - first);
  const std::string_view suffix = pattern.substr(last);
  if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos) {
    value *= 100;
  }
  const std::size_t point = number.find('.');
  const std::string_view integerPart = number.substr(0, point);
  const std::string_view decimalPart = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
  const int minInteger = static_cast<int>(std::count(integerPart.begin(), integerPart.end(), '0'));
  const bool grouping = integerPart.find(',') != std::string_view::npos;
  const int minDecimals = static_cast<int>(std::count(decimalPart.begin(), decimalPart.end(), '0'));
  const int maxDecimals = minDecimals + static_cast<int>(std::count(decimalPart.begin(), decimalPart.end(), '#'));

  // "d.dddddddddddddde±x": the significant digits and the decimal exponent.
  char sci[32];
  const auto written =
      std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1);
  char digits[kSignificantDigits + 1];
  digits[0] = sci[0];
  // Skips the point at sci[1]; the digits are not null-terminated.
  std::memcpy(digits + 1, sci + 2, kSignificantDigits - 1);
  int exponent = 0;
  const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(written.ptr - sci)));
  // from_chars rejects a leading plus sign, so it is stepped over.
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, written.ptr, exponent);
  int count = digits[0] == '0' ? 0 : kSignificantDigits;
  // 1234.5 has digits 12345 and exponent 3, so scale is 4. It is zero or negative for values below
  // 1: 0.05 gives -1.
  int scale = exponent + 1;  // digits before the decimal point

  // Half away from zero at the last decimal shown.
  const int keep = scale + maxDecimals;
  if (keep < count) {
    // A negative index means the value is below a tenth of the last place shown, so it becomes
    // zero: 0.004 with "0.0" gives -1.
    if (keep < 0 || digits[keep] < '5') {
      count = std::max(keep, 0);
    } else {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') {
        --i;
      }
      // Every kept digit was 9, or none was kept: 9.96 with "0.0" becomes a single 1 with scale 2,
      // shown as 10.0.
      if (i < 0) {
        digits[0] = '1';
        count = 1;
        ++scale;
      } else {
        ++digits[i];
        count = i + 1;
      }
    }
  }
  // Dropping trailing zeros leaves '#' places blank; '0' places are padded back below.
  while (count > 0 && digits[count - 1] == '0') {
    --count;
  }
  if (count == 0) {
    // Without this, a value rounded to zero with a negative scale would still gain decimals: 0.004
    // would add "00".
    scale = 0;
  }

  std::string integer;
  for (int i = 0; i < scale; ++i) {
    integer += i < count ? digits[i] : '0';
  }
  if (static_cast<int>(integer.size()) < minInteger) {
    integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
  }
  if (grouping) {
    // Going from the right keeps the remaining positions valid after each insert: 1234567 gets
    // commas at 4, then 1.
    for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) {
      integer.insert(static_cast<std::size_t>(at), 1, ',');
    }
  }
  std::string decimals;
  for (int i = scale; i < count; ++i) {
    // Negative indexes are the zeros after the point: 0.05 yields "05".
    decimals += i < 0 ? '0' : digits[i];
  }
  if (static_cast<int>(decimals.size()) < minDecimals) {
    decimals.append(static_cast<std::size_t>(minDecimals) - decimals.size(), '0');
  }

  std::string out(prefix);
  // A value rounded to zero loses its sign: -0.04 with "0.0" gives "0.0". The minus follows the
  // prefix.
  if (value < 0 && count > 0) {
    out += '-';
  }
  out += integer;
  if (!decimals.empty()) {
    out += '.';
    out += decimals;
  }
  out += suffix;
  return out;
}

std::string FormatTexts(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      // An unclosed hole ends the scan, with the rest copied as written.
      out.append(format.substr(i));
      break;
    }
    const std::string_view hole = format.substr(i + 1, close - i - 1);
    const std::size_t colon = hole.find(':');
    const std::string_view indexText = hole.substr(0, colon);
    std::size_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The whole index must be digits, so "{name}" and "{0 }" stay as text.
    const bool plainIndex = !indexText.empty() && parsed.ec == std::errc() && parsed.ptr == indexText.data() + indexText.size();
    if (plainIndex && index < args.size()) {
      const FormatArg& arg = args[index];
      if (colon != std::string_view::npos && arg.number) {
        out += FormatNumber(*arg.number, hole.substr(colon + 1));
      } else {
        out += arg.text;
      }
    } else {
      out.append(format.substr(i, close - i + 1));
    }
    // Resumes after the hole, so braces inside an argument's text are never read as holes.
    i = close;
  }
  return out;
}

}  // namespace engine
