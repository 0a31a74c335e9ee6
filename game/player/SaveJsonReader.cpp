/*
 * Converts parsed JSON values to the typed values of a record without coercing between kinds: text
 * is not read as a number, nor a number as a flag. Each Read returns false on a value that does
 * not fit and leaves its output unchanged. Dates arrive as strings and go through ParseDateTime, a
 * single left-to-right scan in which the small helpers advance a shared index.
 */
#include "game/player/SaveJsonReader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/StringFormat.h"

namespace game {
namespace {

// Whole numbers only (no "." and no exponent in the text).
bool WholeNumber(const SaveJsonReader::Json& in, std::int64_t& out) {
  // Tested first because is_number_integer is also true for unsigned values, and only this branch
  // checks the upper bound: 9223372036854775808 is one too large and is refused.
  if (in.is_number_unsigned()) {
    const auto value = in.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return false;
    }
    out = static_cast<std::int64_t>(value);
    return true;
  }
  if (in.is_number_integer()) {
    out = in.get<std::int64_t>();
    return true;
  }
  return false;
}

bool FitsInt32(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Reads 1 to maxDigits decimal digits.
bool Digits(std::string_view text, std::size_t& i, std::size_t maxDigits, int& out) {
  // The index stops at the first character not taken, so with a limit of 2 the text "123/" yields
  // 12 and the caller's Expect('/') then fails on the 3.
  const std::size_t start = i;
  out = 0;
  while (i < text.size() && i - start < maxDigits && text[i] >= '0' && text[i] <= '9') {
    out = out * 10 + (text[i] - '0');
    ++i;
  }
  return i > start;
}

bool Expect(std::string_view text, std::size_t& i, char c) {
  if (i < text.size() && text[i] == c) {
    ++i;
    return true;
  }
  return false;
}

bool DaysInMonthOk(int year, int month, int day) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) {
    return false;
  }
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February gains a day in leap years: 2000 divides by 400 and allows 29, while 1900 divides by
  // 100 only and allows 28. The month was checked above, which keeps the index inside the table.
  return day <= Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

bool SaveJsonReader::IsNull(const Json& in) { return in.is_null(); }
bool SaveJsonReader::IsObject(const Json& in) { return in.is_object(); }
bool SaveJsonReader::IsArray(const Json& in) { return in.is_array(); }
std::size_t SaveJsonReader::Size(const Json& in) { return in.size(); }
// The const operator[] does not check bounds, so the index must be below Size.
const SaveJsonReader::Json& SaveJsonReader::At(const Json& in, std::size_t index) { return in[index]; }

bool SaveJsonReader::Read(const Json& in, bool& out) {
  if (!in.is_boolean()) {
    return false;
  }
  out = in.get<bool>();
  return true;
}

bool SaveJsonReader::Read(const Json& in, std::int32_t& out) {
  std::int64_t value = 0;
  if (!WholeNumber(in, value) || !FitsInt32(value)) {
    return false;
  }
  out = static_cast<std::int32_t>(value);
  return true;
}

bool SaveJsonReader::Read(const Json& in, std::int64_t& out) { return WholeNumber(in, out); }

bool SaveJsonReader::Read(const Json& in, double& out) {
  if (in.is_number_float()) {
    out = in.get<double>();
    return true;
  }
  std::int64_t value = 0;
  // A number written without a point or exponent must fit 32 bits even here: 3000000000 is
  // refused, while 3000000000.0 took the branch above.
  if (!WholeNumber(in, value) || !FitsInt32(value)) {
    return false;
  }
  out = static_cast<double>(value);
  return true;
}

bool SaveJsonReader::Read(const Json& in, DateTime& out) {
  return in.is_string() && ParseDateTime(in.get_ref<const std::string&>(), out);
}

bool SaveJsonReader::Read(const Json& in, std::string& out) {
  if (!in.is_string()) {
    return false;
  }
  out = in.get<std::string>();
  return true;
}

bool SaveJsonReader::ParseDateTime(std::string_view text, DateTime& out) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  // The order is month, day, year. The short-circuiting conditions matter, since each helper moves
  // the index and the day can be checked only once the year is known.
  if (!Digits(text, i, 2, month) || !Expect(text, i, '/') || !Digits(text, i, 2, day) || !Expect(text, i, '/') ||
      !Digits(text, i, 4, year) || year < 1 || !DaysInMonthOk(year, month, day)) {
    return false;
  }
  if (Expect(text, i, ' ')) {
    while (i < text.size() && text[i] == ' ') {
      ++i;
    }
    if (!Digits(text, i, 2, hour) || !Expect(text, i, ':') || !Digits(text, i, 2, minute)) {
      return false;
    }
    // Seconds may be left out and stay 0, but a second colon must be followed by digits.
    if (Expect(text, i, ':') && !Digits(text, i, 2, second)) {
      return false;
    }
    if (hour > 23 || minute > 59 || second > 59) {
      return false;
    }
  }
  std::int64_t fraction = 0;  // in ticks
  if (Expect(text, i, '.')) {
    // The first digit is worth 1,000,000 ticks, a tenth of a second, so ".25" gives 2,000,000 +
    // 500,000 = 2,500,000.
    std::int64_t scale = 1'000'000;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // After seven digits the scale reaches 0; further digits are consumed but dropped without
      // rounding.
      if (scale > 0) {
        fraction += (text[i] - '0') * scale;
        scale /= 10;
      }
      ++i;
    }
    if (i == start) {
      return false;
    }
  }
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  // Leftover characters refuse the whole text, so a valid beginning alone is not enough.
  if (i != text.size()) {
    return false;
  }
  out = DateTime::FromCivil(year, month, day, hour, minute, second) + TimeSpan{fraction};
  return true;
}

std::string SaveJsonReader::Mismatch(std::string_view member, std::string_view record, const Json& in) {
  // A string found where PropInfo expects PropId gives "PropId of PropInfo cannot hold string";
  // the value itself is not shown.
  return engine::Format("{0} of {1} cannot hold {2}", member, record, in.type_name());
}

}  // namespace game
